#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace dv {

// Pointer, touch, back-button and focus input. Whatever drives the frame (the window, the autoplay
// bot, a test) feeds events between frames; at EarlyUpdate they become the state that game code
// reads for the whole frame through the static queries.
//
// Screen positions are pixels with the origin at the bottom-left corner and y up; a window whose
// events come top-left flips y (height - y) before feeding. Pointer 0 is the primary pointer:
// the left mouse button or the first finger; every pointer that is down also counts as a touch.
class Input : public EngineSystem {
public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The running engine's Input; asserts that one was added (see Exists()).
    static Input& Current();
    static bool Exists();

    // Feeding, before Engine::Tick. SCREENPOS in pixels, origin bottom-left; ID 0 for the mouse.
    void PointerDown(Vector2 screenPos, int id = 0);
    void PointerMove(Vector2 screenPos, int id = 0);
    void PointerUp(Vector2 screenPos, int id = 0);
    // The phone's back button (Escape on a desktop); seen on the next frame only.
    void PressBack();
    // The window lost the keyboard focus (the phone's app went to the background); seen on the
    // next frame only.
    void LoseFocus();
    // The drawable size in pixels, e.g. 1080 x 1920; applies at once. Non-positive is refused.
    void SetScreenSize(int width, int height);

    void OnPhase(FramePhase phase) override;

    // This frame's raw events in the order they were fed (for the UI's event router).
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents; }
    // Every pointer known this frame: held, released this frame, or the hovering mouse.
    const std::vector<Pointer>& Pointers() const { return pointers; }
    const Pointer* FindPointer(int id) const;
    // The engine frame whose events are current; 0 before the first EarlyUpdate.
    std::int64_t StateFrame() const { return stateFrame; }

    // Game-facing queries about the current frame. Button 0 is pointer 0; other buttons are
    // never pressed. Without an Input system they answer false / zero.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Last position of pointer 0, pixels from the bottom-left corner; (0,0) before any event.
    static Vector2 MousePosition();
    // Fingers down or lifted this frame (a tap within one frame shows Began, then Ended).
    static int TouchCount();
    // Touch INDEX, 0 .. TouchCount()-1, in the order the fingers went down; a default Ended touch
    // (and a logged error) for a bad index.
    static Touch GetTouch(int index);
    // Sideways movement of pointer 0 this frame, pixels (+ right); 0 unless it is held.
    static float HorizontalDrag();
    // True on the frame after PressBack().
    static bool BackPressed();
    // True on the frame after LoseFocus().
    static bool FocusLost();
    // The screen in pixels; 1080 x 1920 until a size is set or without an Input system.
    static Vector2 ScreenSize();

    // The portrait phone screen the game is laid out for.
    static constexpr float kDefaultScreenWidth = 1080.0f;
    static constexpr float kDefaultScreenHeight = 1920.0f;

private:
    void BeginFrame();
    void Apply(const PointerEvent& event);
    void Queue(PointerEvent::Kind kind, Vector2 screenPos, int id);
    Pointer& FindOrAddPointer(int id);
    void DropFinishedPointers();
    void BuildTouches();
    static std::optional<Touch> TouchOf(const Pointer& pointer);
    static const Pointer* Primary();

    std::vector<PointerEvent> queuedEvents;
    std::vector<PointerEvent> frameEvents;
    std::vector<Pointer> pointers;
    std::vector<Touch> touches;
    Vector2 screenSize{kDefaultScreenWidth, kDefaultScreenHeight};
    bool backQueued = false;
    bool backPressed = false;
    bool focusLossQueued = false;
    bool focusLost = false;
    std::int64_t stateFrame = 0;
};

}  // namespace dv
