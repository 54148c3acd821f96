#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"

namespace dv {

class Canvas;
class Graphic;
class RectTransform;

// Routes pointer input to the UI before the world sees it. Add it to the engine after Input:
// at EarlyUpdate it replays the frame's pointer events in order against the active canvases.
// A press lands on the topmost raycast-target graphic under it (higher sortingOrder canvases
// first, then later siblings and children over earlier ones); the nearest handler on or above
// that graphic takes the press (a button is pressed; it clicks on a release over itself), the
// nearest drag handler takes the drag (sliders at once, scroll views after dragThreshold
// pixels, which also cancels a press on another widget). Inactive objects, disabled components
// and graphics that are not raycast targets take nothing; a handler that the pause holds takes
// the pointer (nothing behind it gets it) and does nothing.
class EventSystem : public EngineSystem {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The running engine's EventSystem; asserts that one was added (see Exists()).
    static EventSystem& Current();
    static bool Exists();

    // True when the UI owns pointer POINTERID this frame: its press (held, or released this
    // frame) landed on a UI graphic, or it is over one now. Game code sends the world ray only
    // when this is false. False without an EventSystem.
    static bool PointerOverUI(int pointerId = 0);

    // The topmost raycast-target graphic under SCREENPOINT (pixels, origin bottom-left), or
    // nullptr.
    Graphic* Raycast(Vector2 screenPoint) const;

    void OnPhase(FramePhase phase) override;

    // Pixels a pointer must travel before a drag that waits for it (a scroll view) starts.
    float dragThreshold = 10.0f;

private:
    struct PointerRoute {
        int pointerId = 0;
        Vector2 pressPosition{0.0f};
        Vector2 lastDragPosition{0.0f};
        Ref<PointerHandler> pressTarget;
        Ref<PointerHandler> dragTarget;
        bool held = false;
        bool pressOnUI = false;
        bool releasedThisFrame = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool hovering = false;
    };

    bool InputIsCurrent();
    void BeginFrame();
    void Route(const PointerEvent& event);
    void Press(PointerRoute& route, Vector2 position);
    void Move(PointerRoute& route, Vector2 position);
    void Release(PointerRoute& route, Vector2 position);
    void BeginDrag(PointerRoute& route, Vector2 position);
    void RefreshHover();
    PointerRoute& RouteOf(int pointerId);
    const PointerRoute* FindRoute(int pointerId) const;
    static PointerEventData DataFor(const PointerRoute& route, Vector2 position);
    static PointerHandler* FindHandler(Graphic* hit, bool (PointerHandler::*wants)() const);
    // A root canvas and the graphics below it that could take a raycast, in walk order.
    struct CanvasGraphics {
        Canvas* canvas = nullptr;
        std::vector<std::pair<Graphic*, const RectTransform*>> graphics;
    };

    // The root canvases of the loaded scenes with their graphics; kept while the scenes keep
    // their structure, since raycasts run for every pointer on every frame.
    const std::vector<CanvasGraphics>& RootCanvases() const;
    // The enabled root canvases in draw order.
    std::vector<const CanvasGraphics*> CanvasesInDrawOrder() const;
    static bool TakesRaycast(const Graphic& graphic, const RectTransform* rect,
                             Vector2 screenPoint);

    std::vector<PointerRoute> routes;
    bool reportedMissingInput = false;
    mutable std::vector<CanvasGraphics> rootCanvases;
    mutable std::uint64_t rootCanvasesVersion = 0;
};

}  // namespace dv
