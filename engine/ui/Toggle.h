#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace dv {

template <class T>
class FieldTable;

// An on/off switch (sound, music, vibration): each click flips it.
class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn; }
    // Sets the state; the listeners hear of it only when it changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }
    // Listeners called with the new state after each change.
    Signal<bool>& OnValueChanged() { return onValueChanged; }
    // Fields scene data may set: Selectable's, isOn.
    static void Describe(FieldTable<Toggle>& f);

    void OnPointerClick(const PointerEventData& data) override;

    bool isOn = true;

private:
    Signal<bool> onValueChanged;
};

}  // namespace dv
