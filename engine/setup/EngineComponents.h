#pragma once

namespace dv {

class ComponentRegistry;

// Registers the engine's own component types that scene data may name: Transform (reference
// only), then each module's list (RegisterUiComponents, RegisterRenderComponents, ...). The game
// registers its own after.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace dv
