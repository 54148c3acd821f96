#pragma once

namespace dv {
class ComponentRegistry;
}

namespace QX {

// Registers the level-play components: the run, the player, shots, HUD and gates.
void RegisterGameplayComponents(dv::ComponentRegistry& registry);

}  // namespace QX
