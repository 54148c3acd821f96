#pragma once

namespace dv {

class ComponentRegistry;

// Registers the render components scene data may name: MeshRenderer, Light, Camera and
// ParticleSystem.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace dv
