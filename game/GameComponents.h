#pragma once

namespace dv {
class ComponentRegistry;
}

namespace QX {

// Registers every game component that scene data may name, after RegisterEngineComponents.
void RegisterGameComponents(dv::ComponentRegistry& registry);

}  // namespace QX
