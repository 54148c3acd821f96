/*
 * Collects pointer, back-button and focus input between frames and turns it once per frame into
 * the state that the static queries read. The feeding calls append to a queue or raise a queued
 * flag; at EarlyUpdate, BeginFrame takes these over, replays the events on the known pointers in
 * the order they came and builds the touch list from the result. Input fed later waits for the
 * next EarlyUpdate, so those answers hold still within a frame, while the screen size changes at
 * once. The queries reach the one registered instance through a file-level pointer that the
 * constructor sets and the destructor clears.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace dv {

namespace {
Input* current = nullptr;
// Shared by the pointers and never reset. It starts at 1, so a pointer that was never pressed
// keeps 0 and sorts first.
long long nextPressSequence = 1;

bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}
}  // namespace

Input::Input() {
    DV_ASSERT(current == nullptr, "only one Input system may run at a time");
    current = this;
}

Input::~Input() {
    if (current == this) current = nullptr;
}

Input& Input::Current() {
    DV_ASSERT(current != nullptr, "no Input system was added to the engine");
    return *current;
}

bool Input::Exists() {
    return current != nullptr;
}

void Input::PointerDown(Vector2 screenPos, int id) {
    Queue(PointerEvent::Kind::Down, screenPos, id);
}
void Input::PointerMove(Vector2 screenPos, int id) {
    Queue(PointerEvent::Kind::Move, screenPos, id);
}
void Input::PointerUp(Vector2 screenPos, int id) {
    Queue(PointerEvent::Kind::Up, screenPos, id);
}

void Input::Queue(PointerEvent::Kind kind, Vector2 screenPos, int id) {
    // A NaN or infinity stored as a position would spread into the deltas, touches and drags
    // computed from it.
    if (!IsFinite(screenPos)) {
        spdlog::warn("Input: dropped a pointer event of pointer {} at a non-finite position", id);
        return;
    }
    queuedEvents.push_back({kind, screenPos, id});
}

// A flag, not a count: several presses between two frames are seen as one.
void Input::PressBack() {
    backQueued = true;
}

void Input::LoseFocus() {
    focusLossQueued = true;
}

void Input::SetScreenSize(int width, int height) {
    // Both sides must be positive; one bad value leaves the width and the height as they were.
    if (width <= 0 || height <= 0) {
        spdlog::warn("Input: screen size {}x{} refused; keeping {}x{}", width, height, screenSize.x,
                     screenSize.y);
        return;
    }
    screenSize = Vector2(static_cast<float>(width), static_cast<float>(height));
}

void Input::OnPhase(FramePhase phase) {
    if (phase == FramePhase::EarlyUpdate) BeginFrame();
}

void Input::BeginFrame() {
    frameEvents.clear();
    // The swap hands the just emptied vector back to the queue, so events fed from now on belong
    // to the next frame and both buffers keep their capacity.
    frameEvents.swap(queuedEvents);
    backPressed = backQueued;
    backQueued = false;
    focusLost = focusLossQueued;
    focusLossQueued = false;
    // Must come before the loop below, which clears touchEndsNextFrame: a tapped finger would
    // otherwise be dropped before its Ended touch was shown.
    DropFinishedPointers();
    for (Pointer& pointer : pointers) {
        pointer.touchEndsThisFrame = pointer.touchEndsNextFrame;
        pointer.touchEndsNextFrame = false;
        pointer.pressedThisFrame = false;
        pointer.releasedThisFrame = false;
        // The baseline for Delta(): a pointer at x = 100 that moves to 130 and then 150 within the
        // frame reports 50.
        pointer.frameStart = pointer.position;
    }
    for (const PointerEvent& event : frameEvents) Apply(event);
    for (Pointer& pointer : pointers) {
        // A tap inside one frame: touch code still gets to see it begin before it ends.
        if (pointer.pressedThisFrame && !pointer.held) pointer.touchEndsNextFrame = true;
    }
    BuildTouches();
    stateFrame = Engine::Current().GetTime().Frame();
}

void Input::DropFinishedPointers() {
    // Pointer 0 stays: it is the mouse, whose position matters while it only hovers.
    std::erase_if(pointers, [](const Pointer& pointer) {
        // A finger lifted last frame stayed in the list for that frame so its release could be
        // read; it goes now, unless a one-frame tap still has its end to show.
        return pointer.id != 0 && !pointer.held && !pointer.touchEndsNextFrame;
    });
}

void Input::Apply(const PointerEvent& event) {
    Pointer& pointer = FindOrAddPointer(event.pointerId);
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            // A second Down for a held pointer only moves it; it starts no new press and keeps its
            // place in the touch order.
            if (!pointer.held) {
                pointer.held = true;
                pointer.pressedThisFrame = true;
                pointer.touchEndsThisFrame = false;
                // Without this the jump from the last known position would count as movement: a
                // mouse last seen at x = 10 and pressed at x = 500 has a delta of 0, not 490.
                pointer.frameStart = event.position;
                pointer.pressSequence = nextPressSequence++;
            }
            pointer.position = event.position;
            break;
        case PointerEvent::Kind::Move:
            pointer.position = event.position;
            break;
        case PointerEvent::Kind::Up:
            if (!pointer.held) {
                spdlog::debug("Input: pointer {} released without a press; ignored", pointer.id);
                break;
            }
            pointer.held = false;
            pointer.releasedThisFrame = true;
            pointer.position = event.position;
            break;
    }
}

// The reference lasts only until the next pointer is added, since push_back may move the elements.
Pointer& Input::FindOrAddPointer(int id) {
    for (Pointer& pointer : pointers) {
        if (pointer.id == id) return pointer;
    }
    Pointer added;
    added.id = id;
    pointers.push_back(added);
    return pointers.back();
}

const Pointer* Input::FindPointer(int id) const {
    for (const Pointer& pointer : pointers) {
        if (pointer.id == id) return &pointer;
    }
    return nullptr;
}

// The press is tested first, so a tap fed as Down and Up before frame N gives Began on N, and
// touchEndsThisFrame gives Ended on N+1.
std::optional<Touch> Input::TouchOf(const Pointer& pointer) {
    Touch touch{pointer.id, pointer.position, pointer.Delta(), TouchPhase::Began};
    if (pointer.pressedThisFrame) return touch;
    if (pointer.releasedThisFrame || pointer.touchEndsThisFrame) {
        touch.phase = TouchPhase::Ended;
        return touch;
    }
    // The mouse hovering with no button down is a known pointer but not a touch.
    if (!pointer.held) return std::nullopt;
    touch.phase = touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    return touch;
}

// The sorted list points into the pointers vector, so nothing may be added or removed there until
// the touches are built.
void Input::BuildTouches() {
    std::vector<const Pointer*> ordered;
    for (const Pointer& pointer : pointers) ordered.push_back(&pointer);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Pointer* a, const Pointer* b) {
        return a->pressSequence < b->pressSequence;
    });
    touches.clear();
    for (const Pointer* pointer : ordered) {
        if (auto touch = TouchOf(*pointer)) touches.push_back(*touch);
    }
}

// Null without an Input system and also until pointer 0 has its first event; the callers then
// answer false or zero.
const Pointer* Input::Primary() {
    return current != nullptr ? current->FindPointer(0) : nullptr;
}

bool Input::GetMouseButtonDown(int button) {
    const Pointer* primary = Primary();
    return button == 0 && primary != nullptr && primary->pressedThisFrame;
}

bool Input::GetMouseButton(int button) {
    const Pointer* primary = Primary();
    return button == 0 && primary != nullptr && primary->held;
}

bool Input::GetMouseButtonUp(int button) {
    const Pointer* primary = Primary();
    return button == 0 && primary != nullptr && primary->releasedThisFrame;
}

Vector2 Input::MousePosition() {
    const Pointer* primary = Primary();
    return primary != nullptr ? primary->position : Vector2(0.0f);
}

int Input::TouchCount() {
    return current != nullptr ? static_cast<int>(current->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        spdlog::error("Input::GetTouch({}) is out of range: {} touches this frame", index,
                      TouchCount());
        return Touch{};
    }
    return current->touches[static_cast<std::size_t>(index)];
}

// Looks at whether the pointer is still held after the frame's events, so movement on the frame of
// the release gives 0.
float Input::HorizontalDrag() {
    const Pointer* primary = Primary();
    return primary != nullptr && primary->held ? primary->Delta().x : 0.0f;
}

bool Input::BackPressed() {
    return current != nullptr && current->backPressed;
}

bool Input::FocusLost() {
    return current != nullptr && current->focusLost;
}

Vector2 Input::ScreenSize() {
    return current != nullptr ? current->screenSize
                              : Vector2(kDefaultScreenWidth, kDefaultScreenHeight);
}

}  // namespace dv
