#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RgbaImage.h"

namespace dv {

// An OpenGL ES 3.0 context with no window (EGL on Mesa's surfaceless platform) drawing into a
// framebuffer object of a fixed size: screenshots and tests. One at a time per process.
class GlContext {
public:
    // A current context with a WIDTH × HEIGHT target bound (540 × 960 portrait by default);
    // nullptr, with the reason logged, where the machine offers no GL.
    static std::unique_ptr<GlContext> CreateOffscreen(int width = 540, int height = 960);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Makes this context current with its framebuffer bound.
    bool MakeCurrent();
    int Width() const { return width; }
    int Height() const { return height; }
    // "llvmpipe (LLVM 15.0.6, 256 bits)" and the like.
    std::string RendererName() const;

    // Waits for drawing to finish and reads the target, top row first.
    RgbaImage ReadPixels() const;
    // ReadPixels written as a PNG; false (logged) on failure.
    bool WritePng(const std::filesystem::path& path) const;

private:
    GlContext(int targetWidth, int targetHeight) : width(targetWidth), height(targetHeight) {}
    bool CreateContext();
    bool CreateFramebuffer();

    int width;
    int height;
    void* display = nullptr;  // EGLDisplay
    void* context = nullptr;  // EGLContext
    unsigned framebuffer = 0;
    unsigned colorBuffer = 0;
    unsigned depthBuffer = 0;
};

}  // namespace dv
