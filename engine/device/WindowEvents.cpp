/*
 * Turns SDL's queued events into calls on the engine: pointers and the back key go to Input, sizes
 * to Input and the renderer, closing to a quit request. Pump empties the queue and Handle sends
 * each event to the handler for its type. The handlers share the drawable size and the
 * pixels-per-unit ratio, which turn SDL's positions, counted from the top, into pixels counted
 * from the bottom. Mouse and fingers share one set of pointer ids: the mouse is 0, and a finger
 * takes the lowest id free when it goes down.
 */
#include "engine/device/WindowEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/device/GameWindow.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace dv {

// Measured at once, so that positions convert correctly before any size event has come.
WindowEvents::WindowEvents(GameWindow& gameWindow) : window(gameWindow) {
    MeasureWindow();
}

void WindowEvents::Pump(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, engine);
}

void WindowEvents::Handle(const SDL_Event& event, Engine& engine) {
    // Null when the engine has no Input; pointer and back events are then dropped, while quitting
    // and resizing still work.
    Input* input = engine.GetSystem<Input>();
    switch (event.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event, engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (input != nullptr) HandleMouseButton(event, *input);
            break;
        case SDL_MOUSEMOTION:
            // A touch screen also reports its fingers as a mouse; the finger events count.
            if (input != nullptr && event.motion.which != SDL_TOUCH_MOUSEID)
                input->PointerMove(ToScreen(event.motion.x, event.motion.y), 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (input != nullptr) HandleFinger(event, *input);
            break;
        case SDL_KEYDOWN:
            HandleKey(event, engine);
            break;
        default:
            break;
    }
}

void WindowEvents::ApplyDrawableSize(Engine& engine) {
    MeasureWindow();
    ApplySize(drawable, engine);
}

void WindowEvents::MeasureWindow() {
    drawable = window.DrawableSize();
    const PixelSize units = window.WindowSize();
    // Keeps the previous ratio when the window reports no area, which also avoids dividing by
    // zero.
    if (units.width <= 0 || units.height <= 0) return;
    // A window of 540 units with 1080 pixels across gives 2.
    pixelsPerUnit = {static_cast<float>(drawable.width) / static_cast<float>(units.width),
                     static_cast<float>(drawable.height) / static_cast<float>(units.height)};
}

void WindowEvents::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        // Uses the ratio of the last measurement and rounds to the nearest pixel: 501 units at 1.5
        // make 751.5, and adding 0.5 before the cut gives 752.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event counts screen units; the renderer and Input count pixels.
            ApplySize(
                {static_cast<int>(static_cast<float>(event.window.data1) * pixelsPerUnit.x + 0.5f),
                 static_cast<int>(static_cast<float>(event.window.data2) * pixelsPerUnit.y + 0.5f)},
                engine);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The phone's app going to the background: Input tells the game on the next frame.
            if (focused) {
                // Told only on a real change, so a repeated loss does not reach Input twice, and
                // before the focus handler runs.
                if (auto* input = engine.GetSystem<Input>()) input->LoseFocus();
            }
            SetFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocus(true);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            engine.RequestQuit();
            break;
        default:
            break;
    }
}

void WindowEvents::ApplySize(PixelSize size, Engine& engine) {
    // An empty size is ignored: Input, the renderer and the pointer conversion keep the last
    // usable one.
    if (size.width <= 0 || size.height <= 0) return;
    drawable = size;
    if (auto* input = engine.GetSystem<Input>()) input->SetScreenSize(size.width, size.height);
    if (auto* render = engine.GetSystem<RenderSystem>())
        render->SetTargetSize(size.width, size.height);
}

void WindowEvents::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    if (focusHandler) focusHandler(value);
}

// Scales to pixels and flips y. With a drawable 1920 high and a ratio of 2, y = 100 from the top
// becomes 1920 - 200 = 1720 from the bottom.
Vector2 WindowEvents::ToScreen(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerUnit.x,
            static_cast<float>(drawable.height) - static_cast<float>(y) * pixelsPerUnit.y};
}

void WindowEvents::HandleMouseButton(const SDL_Event& event, Input& input) {
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Vector2 position = ToScreen(event.button.x, event.button.y);
    // Remembered because a held mouse button reserves pointer 0, which PointerOfFinger must then
    // not give to a finger.
    mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
    if (mouseHeld) {
        input.PointerDown(position, 0);
    } else {
        input.PointerUp(position, 0);
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event, Input& input) {
    const bool down = event.type == SDL_FINGERDOWN;
    const int id = PointerOfFinger(event.tfinger.fingerId, down);
    // Fingers come normalised to the window, 0..1 from the top-left.
    const Vector2 position{event.tfinger.x * static_cast<float>(drawable.width),
                           (1.0f - event.tfinger.y) * static_cast<float>(drawable.height)};
    if (down) {
        input.PointerDown(position, id);
    } else if (event.type == SDL_FINGERMOTION) {
        input.PointerMove(position, id);
    } else {
        input.PointerUp(position, id);
        // Freed only after Input has seen the release, so the id can go to the next finger that
        // goes down.
        ReleaseFinger(event.tfinger.fingerId);
    }
}

// Returns the id a finger already holds, or else the lowest one free. With the mouse held and
// another finger on 1, candidates 0 and 1 are taken and a new finger gets 2.
int WindowEvents::PointerOfFinger(std::int64_t finger, bool down) {
    for (const auto& [held, id] : fingers) {
        if (held == finger) return id;
    }
    int id = 0;
    const auto taken = [&](int candidate) {
        if (candidate == 0 && mouseHeld) return true;
        return std::any_of(fingers.begin(), fingers.end(),
                           [&](const auto& entry) { return entry.second == candidate; });
    };
    while (taken(id)) ++id;
    // A finger first seen moving or lifting (it went down before the window had focus) still
    // gets an id for this event, but only a press keeps one.
    if (down) fingers.emplace_back(finger, id);
    return id;
}

void WindowEvents::ReleaseFinger(std::int64_t finger) {
    std::erase_if(fingers, [&](const auto& entry) { return entry.first == finger; });
}

void WindowEvents::HandleKey(const SDL_Event& event, Engine& engine) {
    // A held key repeats its down event; without this, holding F11 would keep switching fullscreen
    // on and off.
    if (event.key.repeat != 0) return;
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        // SDL's code for Android's back button, treated like Escape.
        case SDLK_AC_BACK:
            if (auto* input = engine.GetSystem<Input>()) input->PressBack();
            break;
        case SDLK_F11:
            window.ToggleFullscreen();
            break;
        default:
            break;
    }
}

}  // namespace dv
