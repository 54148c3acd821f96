#include "engine/sceneio/EngineComponents.h"

#include "engine/core/Transform.h"
#include "engine/sceneio/ComponentRegistry.h"

namespace dv {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Every object has its Transform; its pose comes from the object's own keys.
    registry.RegisterReferenceOnly<Transform>("Transform");
}

}  // namespace dv
