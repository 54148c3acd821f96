#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/GlApi.h"
#include "engine/device/PixelSize.h"

struct SDL_Window;

namespace dv {

// The game's desktop window with its GL context, current on the thread that opened it. Portrait
// like the phone screen the game is laid out for; resizable; Escape and F11 are the events'
// business (WindowEvents), not the window's. One at a time per process.
class GameWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Opens a WIDTH × HEIGHT (screen units) window titled TITLE with an OpenGL ES 3.0 context, or
    // a desktop core one where ES is refused; nullptr, with the reason logged, when neither works.
    static std::unique_ptr<GameWindow> Open(int width = kDefaultWidth, int height = kDefaultHeight,
                                            const std::string& title = "Dustvale");
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Shows the frame drawn into the default framebuffer (waits for vsync where it is on).
    void SwapBuffers();
    // The framebuffer in pixels; larger than WindowSize() on high-density screens.
    PixelSize DrawableSize() const;
    // The window in screen units, the units of SDL's mouse and window events.
    PixelSize WindowSize() const;

    // Borderless fullscreen on the window's display, or back to the window.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    bool IsFullscreen() const;

    // Swaps wait for the display's refresh; false where the driver cannot.
    bool SetVsync(bool on);
    bool HasVsync() const { return vsync; }

    GlApi Api() const { return api; }
    // "llvmpipe (LLVM 15.0.6, 256 bits)" and the like.
    std::string RendererName() const;
    // SDL's video driver the window is on: "x11", "wayland", or "offscreen" where none shows it.
    std::string DriverName() const;
    // SDL's id of the window, the windowID of its events.
    std::uint32_t Id() const;
    SDL_Window* Native() const { return window; }

private:
    GameWindow() = default;
    bool Create(int width, int height, const std::string& title, GlApi wanted);
    void Destroy();
    void SetIcon();

    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
    GlApi api = GlApi::Es3;
    bool vsync = false;
};

}  // namespace dv
