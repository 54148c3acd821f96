#include "engine/ui/Button.h"

namespace dv {

void Button::OnPointerDown(const PointerEventData& data) {
    (void)data;
    pressed = IsInteractable();
}

void Button::OnPointerUp(const PointerEventData& data) {
    (void)data;
    pressed = false;
}

void Button::OnPointerClick(const PointerEventData& data) {
    (void)data;
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace dv
