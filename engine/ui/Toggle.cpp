#include "engine/ui/Toggle.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

void Toggle::Describe(FieldTable<Toggle>& f) {
    f.Inherit<Selectable>();
    // Straight into the field: loading is not a change that listeners should hear of.
    f.Add("isOn", &Toggle::isOn);
}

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
