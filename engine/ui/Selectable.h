#pragma once

#include "engine/ui/PointerHandler.h"

namespace dv {

template <class T>
class FieldTable;

// A widget the player can operate (button, toggle, slider). A non-interactable one still
// catches presses, so they do not reach the world, but does nothing with them.
class Selectable : public PointerHandler {
public:
    bool HandlesPress() const override { return true; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    // Fields scene data may set: interactable.
    static void Describe(FieldTable<Selectable>& f);

    bool interactable = true;
};

}  // namespace dv
