#pragma once

#include "engine/core/MathTypes.h"
#include "engine/tween/TweenHandle.h"

namespace dv {
class RectTransform;
}

namespace QX {

// Tweens of UI rectangles. The UI lays widgets out by their RectTransform and not by their
// Transform, so a widget moves through its anchoredPosition and grows through its sizeDelta.
class UiMotion {
public:
    UiMotion() = delete;

    // Where RECT's pivot lies on the screen, pixels from the bottom-left.
    static dv::Vector2 PivotOnScreen(const dv::RectTransform& rect);
    // Moves RECT in DURATION seconds so that its pivot reaches SCREENPOINT (pixels); the end is
    // worked out now, from where RECT is now.
    static dv::TweenHandle MoveTo(dv::RectTransform& rect, dv::Vector2 screenPoint, float duration);
    // Eases RECT's anchoredPosition to ANCHORED (canvas units).
    static dv::TweenHandle MoveAnchoredTo(dv::RectTransform& rect, dv::Vector2 anchored,
                                          float duration);
    // Eases RECT's sizeDelta to SIZE (canvas units; the size of a box with equal anchors).
    static dv::TweenHandle ResizeTo(dv::RectTransform& rect, dv::Vector2 size, float duration);
};

}  // namespace QX
