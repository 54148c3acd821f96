#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/ViewFrustum.h"

namespace dv {

class Camera;
class ParticleSystem;

// Gathers the active cameras, the sun, the mesh renderers some camera may show and the
// particles of the loaded scenes into a RenderFrame. Keeps its buffers between frames so a steady
// scene allocates nothing.
class FrameBuilder {
public:
    // The frame for a target of WIDTH × HEIGHT pixels (540 × 960 typical); valid until the
    // next call.
    const RenderFrame& Build(int width, int height);
    // The frame for a target the overlay hides entirely: no views and no meshes, but the
    // cameras still learn the target's size (screen points map through them).
    const RenderFrame& BuildHidden(int width, int height);

private:
    void SetTargetSize(int width, int height);
    void DropHiddenCameras(std::vector<Camera*>& cameras) const;
    void CollectLighting();
    void CollectMeshes();
    bool AnyCameraMayShow(const Matrix4& model, float meshRadius) const;
    void DropUnusedBatches();
    void AddView(Camera& camera, const std::vector<ParticleSystem*>& systems);
    void AddParticles(CameraView& view, const Camera& camera,
                      const std::vector<ParticleSystem*>& systems);

    RenderFrame frame;
    std::vector<ViewFrustum> frustums;  // of this frame's cameras
    std::unordered_map<const Mesh*, std::size_t> batchOfMesh;
};

}  // namespace dv
