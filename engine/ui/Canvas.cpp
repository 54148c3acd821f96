/*
 * Fits a screen-space UI to the screen. The scale is worked out from Input's screen size on each
 * call, and Size and the conversions go through it, so nothing is cached here.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

void Canvas::Describe(FieldTable<Canvas>& f) {
    f.Add("referenceResolution", &Canvas::referenceResolution);
    f.Add("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::ScaleFactor() const {
    const Vector2 screen = Input::ScreenSize();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // The smaller ratio fits both axes: 540 x 1200 against 1080 x 1920 gives min(0.5, 0.625) =
    // 0.5, so Size is 1080 x 2400.
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vector2 Canvas::Size() const {
    return Input::ScreenSize() / ScaleFactor();
}

Rect Canvas::CanvasToScreen(const Rect& canvasRect) const {
    const float scale = ScaleFactor();
    return {canvasRect.x * scale, canvasRect.y * scale, canvasRect.width * scale,
            canvasRect.height * scale};
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    const GameObject* parent = GetGameObject().ParentObject();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

}  // namespace dv
