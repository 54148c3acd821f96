#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/Rect.h"

namespace dv {

class Canvas;
template <class T>
class FieldTable;

// The rectangle of a UI object, beside its Transform, in canvas units. The anchors mark
// fractions (0..1) of the parent's rectangle; sizeDelta is how much larger than the anchored
// span it is, and anchoredPosition places the pivot relative to the anchors' point for that
// pivot. Equal anchors give a fixed-size box; anchors 0 and 1 stretch it with the parent.
// The Transform's scale and rotation do not enter: hit-testing uses this unscaled rectangle (an
// Image is drawn turned by its Transform's rotation, see UiDrawListBuilder).
class RectTransform : public Component {
public:
    // The rectangle in canvas units, from the parent's (the whole canvas on the canvas object).
    Rect GetRect() const;
    // The same in screen pixels, origin bottom-left.
    Rect ScreenRect() const;
    // Whether SCREENPOINT (pixels, origin bottom-left) lies inside, edges included.
    bool Contains(Vector2 screenPoint) const;
    // The outermost canvas above (or on) this object, or nullptr.
    Canvas* RootCanvas() const;
    // Screen pixels per canvas unit: the root canvas's scale, 1 without a canvas.
    float ScaleFactor() const;
    // Fields scene data may set: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
    static void Describe(FieldTable<RectTransform>& f);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

private:
    Rect ParentRect() const;
    Rect LayOutIn(const Rect& parent) const;
};

}  // namespace dv
