#include "engine/setup/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"

namespace dv {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Every object has its Transform; its pose comes from the object's own keys.
    registry.RegisterReferenceOnly<Transform>("Transform");
    RegisterUiComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterRenderComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAudioComponents(registry);
}

}  // namespace dv
