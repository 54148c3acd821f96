/*
 * Turns the frame's pointer events into calls on UI handlers, with one PointerRoute per pointer id
 * carrying the state between frames. Each EarlyUpdate ages the routes, replays the events through
 * Press, Move and Release, then refreshes hovering. Press fixes the press and drag targets, and
 * later events go to those targets wherever the pointer travels. Raycasts use a cached list of
 * root canvases and graphics, while enabled state, sorting order and rectangles are read anew on
 * each raycast.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneStructure.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace dv {

namespace {
EventSystem* current = nullptr;

// A nested canvas that is switched off hides what is below it.
bool UnderEnabledCanvases(const GameObject& object) {
    // Starts at the object itself, so a disabled canvas on the same object hides its graphic too.
    for (const GameObject* at = &object; at != nullptr; at = at->ParentObject()) {
        const Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas != nullptr && !canvas->IsEnabled()) return false;
    }
    return true;
}
}  // namespace

EventSystem::EventSystem() {
    DV_ASSERT(current == nullptr, "only one EventSystem may run at a time");
    current = this;
}

EventSystem::~EventSystem() {
    if (current == this) current = nullptr;
}

EventSystem& EventSystem::Current() {
    DV_ASSERT(current != nullptr, "no EventSystem was added to the engine");
    return *current;
}

bool EventSystem::Exists() {
    return current != nullptr;
}

bool EventSystem::PointerOverUI(int pointerId) {
    if (current == nullptr) return false;
    const PointerRoute* route = current->FindRoute(pointerId);
    if (route == nullptr) return false;
    // The release has already cleared held, so releasedThisFrame keeps a press that began on the
    // UI owned by it for the rest of that frame.
    return route->hovering || (route->pressOnUI && (route->held || route->releasedThisFrame));
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EarlyUpdate || !InputIsCurrent()) return;
    BeginFrame();
    // Hover comes after the events, so it reflects what the handlers have just shown, hidden or
    // moved.
    for (const PointerEvent& event : Input::Current().FrameEvents()) Route(event);
    RefreshHover();
}

bool EventSystem::InputIsCurrent() {
    // Equal frame numbers mean Input has already updated in this frame, which requires it to run
    // before this system.
    const bool fresh =
        Input::Exists() && Input::Current().StateFrame() == Engine::Current().GetTime().Frame();
    if (!fresh && !reportedMissingInput) {
        spdlog::error("EventSystem: no input for this frame; add Input to the engine before it");
        reportedMissingInput = true;
    }
    return fresh;
}

void EventSystem::BeginFrame() {
    const Input& input = Input::Current();
    // A held route outlives its entry in Input, because its targets still need the release. A
    // route that is neither held nor listed, such as a lifted touch, is dropped.
    std::erase_if(routes, [&](const PointerRoute& route) {
        return !route.held && input.FindPointer(route.pointerId) == nullptr;
    });
    for (PointerRoute& route : routes) {
        route.releasedThisFrame = false;
        // The release leaves pressOnUI set for PointerOverUI; it is cleared here, one frame later.
        if (!route.held) route.pressOnUI = false;
    }
}

void EventSystem::Route(const PointerEvent& event) {
    PointerRoute& route = RouteOf(event.pointerId);
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            // A second Down while held is ignored, so the first press keeps its targets until they
            // get their release.
            if (!route.held) Press(route, event.position);
            break;
        case PointerEvent::Kind::Move:
            Move(route, event.position);
            break;
        case PointerEvent::Kind::Up:
            Release(route, event.position);
            break;
    }
}

void EventSystem::Press(PointerRoute& route, Vector2 position) {
    Graphic* hit = Raycast(position);
    route.held = true;
    route.pressPosition = position;
    route.lastDragPosition = position;
    route.dragging = false;
    // Set by the graphic alone: a plain panel without handlers still keeps the press from the
    // world.
    route.pressOnUI = hit != nullptr;
    // The two searches are separate, so a press on a button inside a scroll view can give the
    // button the press and the scroll view the drag.
    PointerHandler* press = FindHandler(hit, &PointerHandler::HandlesPress);
    PointerHandler* drag = FindHandler(hit, &PointerHandler::HandlesDrag);
    route.pressTarget = press;
    route.dragTarget = drag;
    route.eligibleForClick = press != nullptr;
    if (press != nullptr) press->OnPointerDown(DataFor(route, position));
    // Objects are freed only at the end of the frame, so DRAG is still there.
    if (drag != nullptr && !drag->UsesDragThreshold()) BeginDrag(route, position);
}

void EventSystem::Move(PointerRoute& route, Vector2 position) {
    PointerHandler* drag = route.dragTarget.Get();
    if (!route.held || drag == nullptr) return;
    if (!route.dragging) {
        // Measured from the press, not the last event: from (100, 100) to (106, 108) is exactly
        // 10, which starts a drag at the default threshold.
        if (glm::distance(position, route.pressPosition) < dragThreshold) return;
        BeginDrag(route, position);
    }
    // Built before lastDragPosition moves on, or the delta would be zero. The first delta includes
    // the travel spent waiting: press at x = 100, wait at 106, start at 112 gives 12.
    const PointerEventData data = DataFor(route, position);
    route.lastDragPosition = position;
    // The position above advances even when the handler is disabled or paused, so it gets no jump
    // once it can drag again.
    if (drag->IsActiveAndEnabled() && !drag->IsHeldByPause()) drag->OnDrag(data);
}

void EventSystem::BeginDrag(PointerRoute& route, Vector2 position) {
    route.dragging = true;
    const PointerEventData data = DataFor(route, position);
    if (PointerHandler* drag = route.dragTarget.Get()) drag->OnBeginDrag(data);
    PointerHandler* press = route.pressTarget.Get();
    // A handler that takes both press and drag keeps its press while dragging.
    if (press == nullptr || press == route.dragTarget.Get()) return;
    // Scrolling a list that was pressed on one of its buttons: that button must not click.
    route.pressTarget = nullptr;
    route.eligibleForClick = false;
    // The cancelled press still gets its release call, so the widget does not stay pressed.
    press->OnPointerUp(data);
}

void EventSystem::Release(PointerRoute& route, Vector2 position) {
    if (!route.held) return;
    // Runs while held is still true, since Move ignores a released pointer. The drag thus sees the
    // final position, and travel past the threshold can still cancel the click.
    Move(route, position);
    route.held = false;
    route.releasedThisFrame = true;
    const PointerEventData data = DataFor(route, position);
    if (PointerHandler* press = route.pressTarget.Get()) {
        press->OnPointerUp(data);
        // Compares handlers, not graphics, so a release over another child of the same button
        // still clicks. The raycast runs after OnPointerUp and sees what that call changed.
        const bool overSame =
            FindHandler(Raycast(position), &PointerHandler::HandlesPress) == press;
        if (route.eligibleForClick && overSame) press->OnPointerClick(data);
    }
    if (PointerHandler* drag = route.dragTarget.Get(); drag != nullptr && route.dragging) {
        drag->OnEndDrag(data);
    }
    route.pressTarget = nullptr;
    route.dragTarget = nullptr;
    route.dragging = false;
    route.eligibleForClick = false;
}

void EventSystem::RefreshHover() {
    for (const Pointer& pointer : Input::Current().Pointers()) {
        // RouteOf creates the route if needed, so a pointer that has sent no events still counts
        // as hovering.
        RouteOf(pointer.id).hovering = Raycast(pointer.position) != nullptr;
    }
}

// The returned reference holds only until another route is added, since push_back may move the
// vector's elements.
EventSystem::PointerRoute& EventSystem::RouteOf(int pointerId) {
    for (PointerRoute& route : routes) {
        if (route.pointerId == pointerId) return route;
    }
    PointerRoute added;
    added.pointerId = pointerId;
    routes.push_back(added);
    return routes.back();
}

const EventSystem::PointerRoute* EventSystem::FindRoute(int pointerId) const {
    for (const PointerRoute& route : routes) {
        if (route.pointerId == pointerId) return &route;
    }
    return nullptr;
}

PointerEventData EventSystem::DataFor(const PointerRoute& route, Vector2 position) {
    // The third value is the movement since the last drag position; at a press both are equal, so
    // it is zero.
    return {route.pointerId, position, position - route.lastDragPosition, route.pressPosition};
}

// Climbs from the hit graphic to its ancestors and stops at the first enabled handler for which
// WANTS is true. One held by the pause ends the search with nullptr, so no ancestor gets the
// pointer instead.
PointerHandler* EventSystem::FindHandler(Graphic* hit, bool (PointerHandler::*wants)() const) {
    const GameObject* at = hit != nullptr ? &hit->GetGameObject() : nullptr;
    for (; at != nullptr; at = at->ParentObject()) {
        for (PointerHandler* handler : at->GetComponents<PointerHandler>()) {
            // A widget the pause holds takes the pointer and does nothing with it.
            if (handler->IsActiveAndEnabled() && (handler->*wants)()) {
                return handler->IsHeldByPause() ? nullptr : handler;
            }
        }
    }
    return nullptr;
}

const std::vector<EventSystem::CanvasGraphics>& EventSystem::RootCanvases() const {
    // The cache holds raw pointers, so it may be used only while the structure version it was
    // built from is current.
    if (rootCanvasesVersion == SceneStructure::Version()) return rootCanvases;
    rootCanvases.clear();
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        // Graphics below a nested canvas are collected in the walk of its root; listing that
        // canvas as well would enter them twice.
        if (!canvas->IsRootCanvas()) continue;
        CanvasGraphics& entry = rootCanvases.emplace_back();
        entry.canvas = canvas;
        for (const GameObject* object : canvas->GetGameObject().SelfAndDescendants(false)) {
            for (Graphic* graphic : object->GetComponents<Graphic>()) {
                entry.graphics.emplace_back(graphic, graphic->GetComponent<RectTransform>());
            }
        }
    }
    rootCanvasesVersion = SceneStructure::Version();
    return rootCanvases;
}

std::vector<const EventSystem::CanvasGraphics*> EventSystem::CanvasesInDrawOrder() const {
    std::vector<const CanvasGraphics*> canvases;
    for (const CanvasGraphics& entry : RootCanvases()) {
        if (entry.canvas->IsActiveAndEnabled()) canvases.push_back(&entry);
    }
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasGraphics* a, const CanvasGraphics* b) {
                         return a->canvas->sortingOrder < b->canvas->sortingOrder;
                     });
    return canvases;
}

bool EventSystem::TakesRaycast(const Graphic& graphic, const RectTransform* rect,
                               Vector2 screenPoint) {
    if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget()) return false;
    // A graphic without a RectTransform was cached with nullptr and cannot be hit. The climb
    // through the parents comes last, after the cheaper tests.
    return rect != nullptr && rect->Contains(screenPoint) &&
           UnderEnabledCanvases(graphic.GetGameObject());
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) const {
    // Walk in draw order; the last graphic hit is the one on top.
    Graphic* topmost = nullptr;
    for (const CanvasGraphics* canvas : CanvasesInDrawOrder()) {
        for (const auto& [graphic, rect] : canvas->graphics) {
            if (TakesRaycast(*graphic, rect, screenPoint)) topmost = graphic;
        }
    }
    return topmost;
}

}  // namespace dv
