#pragma once

namespace dv {

class ComponentRegistry;

// Registers Animator and PlayableDirector for scene data ("type": "Animator").
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace dv
