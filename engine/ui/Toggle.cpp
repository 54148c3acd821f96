#include "engine/ui/Toggle.h"

namespace dv {

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData& data) {
    (void)data;
    if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace dv
