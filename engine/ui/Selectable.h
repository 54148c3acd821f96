#pragma once

#include "engine/ui/PointerHandler.h"

namespace dv {

// A widget the player can operate (button, toggle, slider). A non-interactable one still
// catches presses, so they do not reach the world, but does nothing with them.
class Selectable : public PointerHandler {
public:
    bool HandlesPress() const override { return true; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }

    bool interactable = true;
};

}  // namespace dv
