#pragma once

namespace dv {
class ComponentRegistry;
}

namespace QX {

// Registers the front end: the menu, its screens and loading, the armoury, the store, sound,
// haptics and settings.
void RegisterFrontendComponents(dv::ComponentRegistry& registry);

}  // namespace QX
