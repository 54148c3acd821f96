#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/device/PixelSize.h"

union SDL_Event;

namespace dv {

class Engine;
class GameWindow;
class Input;

// Turns the window's SDL events into the engine's input, once per frame before Engine::Tick:
// the left mouse button and fingers become pointers (origin bottom-left, pixels), Escape the
// phone's back button, a lost focus Input's focus loss, a resize the screen and render size,
// closing the window a quit. F11
// toggles fullscreen. Engine systems it does not find (Input, RenderSystem) are skipped.
class WindowEvents {
public:
    explicit WindowEvents(GameWindow& gameWindow);

    // Drains SDL's queue into ENGINE.
    void Pump(Engine& engine);
    // One event, as Pump hands them on.
    void Handle(const SDL_Event& event, Engine& engine);
    // Tells ENGINE's Input and RenderSystem the window's current drawable size.
    void ApplyDrawableSize(Engine& engine);

    // Called with false when the window loses the keyboard focus (the game pauses), true when
    // it gets it back.
    void SetFocusHandler(std::function<void(bool focused)> handler) {
        focusHandler = std::move(handler);
    }
    bool HasFocus() const { return focused; }

private:
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    void HandleMouseButton(const SDL_Event& event, Input& input);
    void HandleFinger(const SDL_Event& event, Input& input);
    void HandleKey(const SDL_Event& event, Engine& engine);
    void SetFocus(bool value);
    void ApplySize(PixelSize size, Engine& engine);
    // The drawable and its pixels per screen unit, as the window reports them now.
    void MeasureWindow();
    // SDL's window position (screen units, top-left) as Input's (pixels, bottom-left).
    Vector2 ToScreen(int x, int y) const;
    int PointerOfFinger(std::int64_t finger, bool down);
    void ReleaseFinger(std::int64_t finger);

    GameWindow& window;
    PixelSize drawable;
    Vector2 pixelsPerUnit{1.0f, 1.0f};
    // Fingers held, with the pointer id each was given: the lowest free one, so a lone finger
    // is pointer 0 like a held mouse.
    std::vector<std::pair<std::int64_t, int>> fingers;
    bool mouseHeld = false;
    bool focused = true;
    std::function<void(bool)> focusHandler;
};

}  // namespace dv
