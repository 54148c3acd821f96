/*
 * Forwards both queries to the owning object, so owner must be set.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace dv {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

bool Component::IsHeldByPause() const {
    return owner->IsHeldByPause();
}

}  // namespace dv
