/*
 * Opens an SDL window with a GL context and wraps what the game needs from it. Open starts SDL's
 * video, then tries Create with ES and, if that fails, once more with desktop core; icon and vsync
 * come last because they need the finished window and context. Window and context belong to the
 * object and are released together by Destroy, which the retry and the destructor share.
 */
#include "engine/device/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/WindowIcon.h"

namespace dv {

namespace {
const char* ApiName(GlApi api) {
    return api == GlApi::Es3 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestContext(GlApi api) {
    // Drops whatever was requested before, so that a second attempt starts from SDL's defaults.
    SDL_GL_ResetAttributes();
    const bool es = api == GlApi::Es3;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}
}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(int width, int height, const std::string& title) {
    // Owned from the start: an early return runs the destructor, which releases whatever Create
    // had made by then.
    std::unique_ptr<GameWindow> opened(new GameWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        spdlog::error("No window: SDL video does not start ({})", SDL_GetError());
        return nullptr;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!opened->Create(width, height, title, GlApi::Es3)) {
        // Logged before Destroy, whose SDL calls could replace the error text.
        spdlog::warn("No OpenGL ES 3.0 context ({}); trying desktop OpenGL", SDL_GetError());
        // A window keeps the pixel format of its first context: the retry needs a new one.
        opened->Destroy();
        if (!opened->Create(width, height, title, GlApi::DesktopCore)) {
            spdlog::error("No window: no GL context ({})", SDL_GetError());
            return nullptr;
        }
    }
    opened->SetIcon();
    // The swap interval belongs to the current context, so this has to follow a successful Create.
    opened->SetVsync(true);
    const PixelSize drawable = opened->DrawableSize();
    spdlog::info("Window opened: {}x{} pixels, {} on {} ({}), vsync {}", drawable.width,
                 drawable.height, ApiName(opened->api), opened->RendererName(),
                 opened->DriverName(), opened->vsync ? "on" : "off");
    return opened;
}

// On failure the window may already exist without a context. It is left in place for the caller,
// who must call Destroy before trying again, or the pointer to it would be overwritten.
bool GameWindow::Create(int width, int height, const std::string& title, GlApi wanted) {
    RequestContext(wanted);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return false;
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) return false;
    api = wanted;
    return true;
}

void GameWindow::Destroy() {
    // The context goes first, while the window it was made for still exists. Clearing both
    // pointers makes a second call harmless, as when the destructor follows a failed attempt.
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

GameWindow::~GameWindow() {
    Destroy();
    // SDL's video stays up for the rest of the process: stopping it closes the X connection,
    // and Mesa then unloads its driver, leaving allocations that leak checkers report.
}

void GameWindow::SetIcon() {
    SDL_Surface* icon = WindowIcon::Create();
    // A missing icon is no reason to fail: the window keeps the default one.
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void GameWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window);
}

PixelSize GameWindow::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

PixelSize GameWindow::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

void GameWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        spdlog::warn("Fullscreen {} refused: {}", fullscreen ? "on" : "off", SDL_GetError());
}

bool GameWindow::IsFullscreen() const {
    // SDL's desktop fullscreen constant includes the plain fullscreen bit, so either kind counts
    // as fullscreen here.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool GameWindow::SetVsync(bool on) {
    // Records what is in effect, not what was asked: when turning it on is refused, vsync stays
    // false and so the result is false.
    vsync = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
    return vsync == on;
}

std::string GameWindow::RendererName() const {
    // glGetString gives null when no context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "unknown";
}

std::string GameWindow::DriverName() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr ? driver : "";
}

std::uint32_t GameWindow::Id() const {
    return SDL_GetWindowID(window);
}

}  // namespace dv

#if defined(__SANITIZE_ADDRESS__)
// libdbus, which SDL's video loads, keeps a buffer no pointer reaches; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this hook by its unmangled name; each line of the string is one
    // suppression.
    return "leak:libdbus-1.so\n";
}
#endif
