/*
 * Works out a UI object's rectangle afresh on each call, recursing up the parents to the root
 * canvas and laying out on the way back. Nothing is cached, so a changed anchor or size shows in
 * the next call. Screen queries then map the canvas rectangle through the outermost canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Canvas.h"

namespace dv {

void RectTransform::Describe(FieldTable<RectTransform>& f) {
    f.Add("anchorMin", &RectTransform::anchorMin);
    f.Add("anchorMax", &RectTransform::anchorMax);
    f.Add("pivot", &RectTransform::pivot);
    f.Add("anchoredPosition", &RectTransform::anchoredPosition);
    f.Add("sizeDelta", &RectTransform::sizeDelta);
}

Rect RectTransform::GetRect() const {
    const Canvas* canvas = GetComponent<Canvas>();
    // The root canvas ends the recursion; its own anchors and sizeDelta are ignored.
    if (canvas != nullptr && canvas->IsRootCanvas()) return canvas->CanvasRect();
    return LayOutIn(ParentRect());
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().ParentObject();
    if (parent == nullptr) return {};
    if (const auto* parentRect = parent->GetComponent<RectTransform>())
        return parentRect->GetRect();
    // A plain object between UI objects: lay out against the canvas it sits in.
    if (const auto* canvas = parent->GetComponentInParent<Canvas>()) return canvas->CanvasRect();
    return {};
}

// With a parent of 200 × 100 at the origin, anchors 0 and 1, a centred pivot and sizeDelta (-20,
// -20), the size is 180 × 80, the pivot point (100, 50) and the corner (10, 10).
Rect RectTransform::LayOutIn(const Rect& parent) const {
    const Vector2 anchorLow = parent.Min() + anchorMin * parent.Size();
    const Vector2 anchorHigh = parent.Min() + anchorMax * parent.Size();
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const Vector2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const Vector2 min = pivotPoint - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* outermost = nullptr;
    // Goes on past the first canvas found, so a nested canvas yields to the one above it.
    for (const GameObject* at = &GetGameObject(); at != nullptr; at = at->ParentObject()) {
        if (auto* canvas = at->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

float RectTransform::ScaleFactor() const {
    const Canvas* canvas = RootCanvas();
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = RootCanvas();
    return canvas != nullptr ? canvas->CanvasToScreen(GetRect()) : GetRect();
}

bool RectTransform::Contains(Vector2 screenPoint) const {
    return ScreenRect().Contains(screenPoint);
}

}  // namespace dv
