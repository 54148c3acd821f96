#pragma once

namespace dv {
class ComponentRegistry;
}

namespace QX {

// Registers the front end: sound, haptics, settings, the armoury and the store.
void RegisterFrontendComponents(dv::ComponentRegistry& registry);

}  // namespace QX
