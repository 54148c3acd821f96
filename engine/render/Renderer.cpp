#include "engine/render/Renderer.h"

namespace dv {

void Renderer::CountFrame(const RenderFrame& frame) {
    int batches = 0;
    for (const DrawBatch& batch : frame.batches) batches += batch.instances.empty() ? 0 : 1;
    const auto instances = static_cast<int>(frame.InstanceCount());
    ++stats.frames;
    stats.views = static_cast<int>(frame.views.size());
    stats.drawCalls = 0;
    stats.meshes = 0;
    stats.particles = 0;
    for (const CameraView& view : frame.views) {
        const auto particles = static_cast<int>(view.ParticleCount());
        stats.drawCalls += (view.clearFlags == CameraClearFlags::Skybox ? 1 : 0) + batches +
                           (particles > 0 ? 1 : 0);
        stats.meshes += instances;
        stats.particles += particles;
    }
}

}  // namespace dv
