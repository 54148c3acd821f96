/*
 * A Selectable that tracks being pressed and, on a click, invokes onClick first and the persistent
 * calls after it.
 */
#include "engine/ui/Button.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

void Button::Describe(FieldTable<Button>& f) {
    f.Inherit<Selectable>();
    // The field named onClick fills onClickCalls, not the onClick member that code listens to.
    f.Add("onClick", &Button::onClickCalls);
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
    // Checked again, since the button may have been disabled after the press.
    if (!IsInteractable()) return;
    onClick.Invoke();
    // A call may destroy this button: work from a copy.
    const std::vector<PersistentCall> calls = onClickCalls;
    for (const PersistentCall& call : calls) call.Invoke();
}

}  // namespace dv
