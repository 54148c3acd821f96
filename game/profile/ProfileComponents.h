#pragma once

namespace dv {
class ComponentRegistry;
}

namespace QX {

// Registers the level-result and gun-progression components under their type names.
void RegisterProfileComponents(dv::ComponentRegistry& registry);

}  // namespace QX
