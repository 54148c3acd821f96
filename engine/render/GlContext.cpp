/*
 * Provides OpenGL ES drawing without a window, into a framebuffer object that can be read back as
 * an image. CreateOffscreen brings up the EGL display and context first, then the framebuffer,
 * since GL calls need a current context. Drawing goes to the bound framebuffer, and ReadPixels
 * fetches it for WritePng. The destructor undoes the steps in reverse and copes with a context
 * that was only partly set up.
 */
#include "engine/render/GlContext.h"

#include <algorithm>
#include <vector>

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace dv {

std::unique_ptr<GlContext> GlContext::CreateOffscreen(int width, int height) {
    std::unique_ptr<GlContext> created(new GlContext(std::max(width, 1), std::max(height, 1)));
    // When either step fails, returning destroys the half-built object, and its destructor
    // releases whatever already exists.
    if (!created->CreateContext() || !created->CreateFramebuffer()) return nullptr;
    spdlog::debug("Offscreen GL {}x{} on {}", created->width, created->height,
                  created->RendererName());
    return created;
}

bool GlContext::CreateContext() {
    // Surfaceless needs no X, no Wayland and no device node beyond Mesa's software rasteriser.
    EGLDisplay eglDisplay =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (eglDisplay == EGL_NO_DISPLAY || eglInitialize(eglDisplay, &major, &minor) != EGL_TRUE) {
        spdlog::error("No offscreen GL: EGL surfaceless display unavailable (0x{:x})",
                      eglGetError());
        return false;
    }
    // Stored only once EGL is initialised; after an earlier failure it stays null and the
    // destructor makes no EGL calls.
    display = eglDisplay;
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        spdlog::error("No offscreen GL: EGL cannot bind OpenGL ES");
        return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    eglChooseConfig(eglDisplay, configAttributes, &config, 1, &configCount);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    // When no config matches, the context is made without one. That suits this class, which never
    // creates an EGL surface a config would have to match.
    context = eglCreateContext(eglDisplay, configCount > 0 ? config : EGL_NO_CONFIG_KHR,
                               EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        spdlog::error("No offscreen GL: no OpenGL ES 3.0 context (0x{:x})", eglGetError());
        return false;
    }
    // With no surface there is no default framebuffer to draw on, hence the framebuffer object
    // made next.
    if (eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        spdlog::error("No offscreen GL: the context cannot be made current (0x{:x})",
                      eglGetError());
        return false;
    }
    return true;
}

bool GlContext::CreateFramebuffer() {
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    // Attachments can be accepted one by one and still not work together; drawing to an incomplete
    // framebuffer only raises GL errors, so this is checked once here.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        spdlog::error("No offscreen GL: framebuffer {}x{} incomplete (0x{:x})", width, height,
                      status);
        return false;
    }
    // A viewport normally starts at the size of the first surface made current. There is none
    // here, so it has to be set by hand.
    glViewport(0, 0, width, height);
    return true;
}

GlContext::~GlContext() {
    // GL names belong to their context, so it must be current before they are deleted. Names still
    // 0 from a partial setup are ignored by the delete calls.
    if (context != nullptr && MakeCurrent()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteRenderbuffers(1, &depthBuffer);
        // Released first, because EGL puts off destroying a context while it is still current on a
        // thread.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }
    // The display is not terminated: EGL shares one per process among all its users, and
    // Mesa's driver, once unloaded, leaves allocations behind that leak checkers report.
    if (display != nullptr) eglReleaseThread();
}

bool GlContext::MakeCurrent() {
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        spdlog::error("The offscreen GL context cannot be made current (0x{:x})", eglGetError());
        return false;
    }
    // Bound again on each call, so drawing lands in this target even if other code had bound
    // another framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return true;
}

std::string GlContext::RendererName() const {
    // GL returns null when the query fails, for example with no current context.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "unknown";
}

RgbaImage GlContext::ReadPixels() const {
    // Four bytes per pixel, 2,073,600 for 540 × 960. Widening before the multiplication keeps
    // large targets from overflowing int.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows are packed without padding, matching the buffer size computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL hands back the bottom row first.
    return RgbaImage::FromBottomUpRows(width, height, rows);
}

bool GlContext::WritePng(const std::filesystem::path& path) const {
    return ReadPixels().WritePng(path);
}

}  // namespace dv
