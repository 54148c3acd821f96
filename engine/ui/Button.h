#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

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
    // Fields scene data may set: Selectable's (interactable) and onClick, the calls by name made
    // after the listeners on each click.
    static void Describe(FieldTable<Button>& f);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override { pressed = false; }

private:
    Signal<> onClick;
    std::vector<PersistentCall> onClickCalls;
    bool pressed = false;
};

}  // namespace dv
