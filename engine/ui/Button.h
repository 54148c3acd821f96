#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace dv {

template <class T>
class FieldTable;

// A press-and-release control: clicks when released over itself after a press on itself.
class Button : public Selectable {
public:
    // Listeners called on each click: OnClick().AddListener([] { ... }).
    Signal<>& OnClick() { return onClick; }
    // True from a press on an interactable button until its release.
    bool IsPressed() const { return pressed; }
    // Fields scene data may set: Selectable's (interactable).
    static void Describe(FieldTable<Button>& f);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override { pressed = false; }

private:
    Signal<> onClick;
    bool pressed = false;
};

}  // namespace dv
