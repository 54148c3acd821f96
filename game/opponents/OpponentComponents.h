#pragma once

namespace dv {
class ComponentRegistry;
}

namespace QX {

// Registers the opponents: soldiers, projectiles, droids, hostages and destructibles.
void RegisterOpponentComponents(dv::ComponentRegistry& registry);

}  // namespace QX
