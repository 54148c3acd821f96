/*
 * Ties the render component classes to the names scene data uses for them; a name already in the
 * registry trips the assert in ComponentRegistry::Insert.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/ComponentRegistry.h"

namespace dv {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Light>("Light");
    registry.Register<Camera>("Camera");
    registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace dv
