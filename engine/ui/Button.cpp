#include "engine/ui/Button.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

void Button::Describe(FieldTable<Button>& f) {
    f.Inherit<Selectable>();
}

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
