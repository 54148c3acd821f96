#include "game/frontend/UiMotion.h"

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace QX {

namespace {

// Eases the Vector2 MEMBER of RECT from its value when the tween starts to TO.
dv::TweenHandle EaseMember(dv::RectTransform& rect, dv::Vector2 dv::RectTransform::*member,
                           dv::Vector2 to, float duration) {
    auto from = std::make_shared<dv::Vector2>(0.0f);
    dv::RectTransform* target = &rect;
    // The tween ends quietly with the rectangle, so the pointer is never used after it.
    return dv::Tween::Float(
        target,
        [target, member, from] {
            *from = target->*member;
            return 0.0f;
        },
        [target, member, from, to](float k) { target->*member = *from * (1.0f - k) + to * k; },
        1.0f, duration);
}

}  // namespace

dv::Vector2 UiMotion::PivotOnScreen(const dv::RectTransform& rect) {
    const dv::Rect screen = rect.ScreenRect();
    return screen.Min() + screen.Size() * rect.pivot;
}

dv::TweenHandle UiMotion::MoveTo(dv::RectTransform& rect, dv::Vector2 screenPoint, float duration) {
    const dv::Vector2 offset = (screenPoint - PivotOnScreen(rect)) / rect.ScaleFactor();
    return MoveAnchoredTo(rect, rect.anchoredPosition + offset, duration);
}

dv::TweenHandle UiMotion::MoveAnchoredTo(dv::RectTransform& rect, dv::Vector2 anchored,
                                         float duration) {
    return EaseMember(rect, &dv::RectTransform::anchoredPosition, anchored, duration);
}

dv::TweenHandle UiMotion::ResizeTo(dv::RectTransform& rect, dv::Vector2 size, float duration) {
    return EaseMember(rect, &dv::RectTransform::sizeDelta, size, duration);
}

}  // namespace QX
