/*
 * Scrolls content by shifting its anchoredPosition to match a position kept per axis in 0..1,
 * where 0 shows the left or bottom end and 1 the right or top. Drags and the setters go through
 * SetNormalizedPosition, which clamps, places the content and then tells listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
constexpr int kX = 0;
constexpr int kY = 1;

float ClampUnit(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void ScrollRect::Describe(FieldTable<ScrollRect>& f) {
    f.Add("content", &ScrollRect::content);
    f.Add("viewport", &ScrollRect::viewport);
    f.Add("horizontal", &ScrollRect::horizontal);
    f.Add("vertical", &ScrollRect::vertical);
    // Straight into the field: the content is placed at the first LateUpdate, once it exists.
    f.Add("normalizedPosition", &ScrollRect::normalizedPosition);
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {ClampUnit(normalizedPosition.x), ClampUnit(normalizedPosition.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Vector2 previous = NormalizedPosition();
    normalizedPosition = {ClampUnit(position.x), ClampUnit(position.y)};
    PlaceContent();
    // Compares clamped values, so pushing on past an end tells listeners nothing. They run after
    // the content has been placed.
    if (normalizedPosition != previous) onValueChanged.Invoke(normalizedPosition);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

const RectTransform* ScrollRect::Viewport() const {
    if (const RectTransform* own = viewport.Get()) return own;
    return GetComponent<RectTransform>();
}

Vector2 ScrollRect::HiddenSize() const {
    const RectTransform* view = Viewport();
    const RectTransform* moving = content.Get();
    if (view == nullptr || moving == nullptr) return Vector2(0.0f);
    // Negative on an axis where the content is smaller than the viewport.
    return moving->GetRect().Size() - view->GetRect().Size();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    // Pixels become canvas units before they are divided by the hidden size: 50 pixels up at scale
    // 2 are 25 units, which with 100 hidden lowers y by 0.25.
    const Vector2 moved = data.delta / content->ScaleFactor();
    const Vector2 hidden = HiddenSize();
    Vector2 position = NormalizedPosition();
    // Dragging up pulls the content up, towards its bottom end: y falls. Likewise for x.
    if (horizontal && hidden.x > 0.0f) position.x -= moved.x / hidden.x;
    if (vertical && hidden.y > 0.0f) position.y -= moved.y / hidden.y;
    SetNormalizedPosition(position);
}

void ScrollRect::PlaceContent() {
    RectTransform* moving = content.Get();
    const RectTransform* view = Viewport();
    if (moving == nullptr || view == nullptr) return;
    // The content's rectangle moves one for one with anchoredPosition, so adding the gap to the
    // wanted corner lands on it, and a repeated call finds no gap left.
    const Rect viewRect = view->GetRect();
    const Rect placed = moving->GetRect();
    // A disabled axis leaves the content where its layout put it.
    if (horizontal) moving->anchoredPosition.x += PlacedMin(kX, viewRect, placed) - placed.x;
    if (vertical) moving->anchoredPosition.y += PlacedMin(kY, viewRect, placed) - placed.y;
}

float ScrollRect::PlacedMin(int axis, const Rect& view, const Rect& placed) const {
    const float hidden = placed.Size()[axis] - view.Size()[axis];
    if (hidden <= 0.0f) {
        // Content that fits sits at the top, or at the left.
        return axis == kY ? view.Max().y - placed.height : view.x;
    }
    // With the view's lower edge at 0 and 300 hidden, y = 1 gives -300, which lines up the top
    // edges, and y = 0 gives 0, which lines up the bottom ones.
    return view.Min()[axis] - NormalizedPosition()[axis] * hidden;
}

}  // namespace dv
