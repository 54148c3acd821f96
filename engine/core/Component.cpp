#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace dv {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

}  // namespace dv
