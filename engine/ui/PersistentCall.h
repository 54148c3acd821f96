#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace dv {

template <class T>
class FieldTable;

// A control's listener written in scene data: call METHOD by name on TARGET's behaviours,
//   "onClick": [ { "target": {"ref": "HUD/Fire"}, "method": "OnShoot" } ]
// or, with the method "SetActive", show or hide TARGET itself (a panel's open and close):
//   { "target": {"ref": "Canvas/PausePanel"}, "method": "SetActive", "argument": true }
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    bool argument = false;  // what "SetActive" sets

    static void Describe(FieldTable<PersistentCall>& f);
    // Calls the method; logs a warning when the target is gone or none of its behaviours has it.
    void Invoke() const;
};

}  // namespace dv
