#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace dv {

// Shows or hides OBJECT when it is still there; a reference left unset or to a destroyed object
// does nothing (scene references are optional in most components).
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace dv
