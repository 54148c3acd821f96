#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace dv {

template <class T>
class FieldTable;

// A scroll view: CONTENT, larger than the viewport, slides inside it as the player drags.
// normalizedPosition says where: x 0 shows the left edge of the content and 1 its right edge;
// y 1 shows the top of the content and 0 its bottom. Movement is clamped at the ends (no
// overscroll, no inertia). Move the content through normalizedPosition: every LateUpdate puts
// it where the position says, so it also stays right while the content grows.
class ScrollRect : public PointerHandler {
public:
    bool HandlesDrag() const override { return true; }

    // The position, each axis clamped to 0..1.
    Vector2 NormalizedPosition() const;
    // Clamps, moves the content there at once; listeners hear of a change.
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Listeners called with the new normalised position after each change.
    Signal<Vector2>& OnValueChanged() { return onValueChanged; }
    // Fields scene data may set: content, viewport, horizontal, vertical, normalizedPosition.
    static void Describe(FieldTable<ScrollRect>& f);

    void OnDrag(const PointerEventData& data) override;

    Ref<RectTransform> content;
    // The visible window; this object's own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Starts at the top-left of the content.
    Vector2 normalizedPosition{0.0f, 1.0f};

protected:
    void LateUpdate() override { PlaceContent(); }

private:
    const RectTransform* Viewport() const;
    // How far the content overhangs the viewport per axis, canvas units; 0 or less: none.
    Vector2 HiddenSize() const;
    void PlaceContent();
    float PlacedMin(int axis, const Rect& view, const Rect& placed) const;

    Signal<Vector2> onValueChanged;
};

}  // namespace dv
