#pragma once

namespace dv {

class ComponentRegistry;

// Registers the engine's own component types that scene data may name. Each engine module adds
// its types here, e.g. registry.Register<Image>("Image"); the game registers its own after.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace dv
