/*
 * Keeps a UI box over a world object while holding it inside the canvas. Each LateUpdate projects
 * target plus worldOffset to the screen, converts it to canvas units and clamps it; the distance
 * lost to clamping then slides the pointer back towards the target. Start must find the box first,
 * or Follow does nothing.
 */
#include "game/gameplay/ScreenFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QX {

void ScreenFollower::Describe(dv::FieldTable<ScreenFollower>& f) {
    f.Add("target", &ScreenFollower::target);
    f.Add("worldOffset", &ScreenFollower::worldOffset);
    f.Add("pointer", &ScreenFollower::pointer);
}

void ScreenFollower::Start() {
    box = GetComponent<dv::RectTransform>();
    // Placed from the canvas's bottom-left corner, which canvas points are counted from.
    if (box) {
        box->anchorMin = {0.0f, 0.0f};
        box->anchorMax = {0.0f, 0.0f};
    }
    Follow();
}

void ScreenFollower::LateUpdate() {
    Follow();
}

bool ScreenFollower::Follow() {
    const dv::Camera* camera = dv::Camera::Main();
    if (!box || !target || camera == nullptr) return false;
    const dv::Canvas* canvas = box->RootCanvas();
    if (canvas == nullptr) return false;
    const dv::Vector3 screen = camera->WorldToScreenPoint(target->Position() + worldOffset);
    // A point behind the camera would project to a misleading place, so the box keeps its last
    // position.
    if (screen.z <= 0.0f) return false;
    const dv::Vector2 point = canvas->ScreenToCanvas({screen.x, screen.y});
    const dv::Vector2 size = canvas->Size();
    const dv::Vector2 low = box->pivot * box->sizeDelta;
    const dv::Vector2 high = size - (dv::Vector2(1.0f) - box->pivot) * box->sizeDelta;
    // A box 100 wide with pivot 0.5 on a canvas 800 wide stays within 50 to 750, so a point at 780
    // gives 750 and a push of 30. The inner max keeps the clamp's bounds in order when the box is
    // larger than the canvas.
    box->anchoredPosition = {std::clamp(point.x, low.x, std::max(low.x, high.x)),
                             std::clamp(point.y, low.y, std::max(low.y, high.y))};
    SlidePointer(point.x - box->anchoredPosition.x);
    return true;
}

void ScreenFollower::SlidePointer(float pushed) {
    if (!pointer) return;
    const float half = pointer->sizeDelta.x * 0.5f;
    // Half the pointer's width is held back so it does not stick out past the box's edge.
    const float left = std::max(0.0f, box->pivot.x * box->sizeDelta.x - half);
    const float right = std::max(0.0f, (1.0f - box->pivot.x) * box->sizeDelta.x - half);
    pointer->anchoredPosition.x = std::clamp(pushed, -left, right);
}

}  // namespace QX
