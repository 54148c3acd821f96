#pragma once

namespace dv {
class ComponentRegistry;
}

namespace QX {

// Registers the front end: sound, haptics and settings.
void RegisterFrontendComponents(dv::ComponentRegistry& registry);

}  // namespace QX
