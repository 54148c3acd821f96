/*
 * Detaches the object from its parent whenever it is enabled.
 */
#include "game/gameplay/PathController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace QX {

void PathController::OnEnable() {
    GetTransform().SetParent(nullptr, true);
}

}  // namespace QX
