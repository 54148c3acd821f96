/*
 * Ties the type names "Animator" and "PlayableDirector" to their component classes in the registry
 * the caller passes in.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/sceneio/ComponentRegistry.h"

namespace dv {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<PlayableDirector>("PlayableDirector");
}

}  // namespace dv
