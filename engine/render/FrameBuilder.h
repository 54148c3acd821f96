#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/ScreenRadius.h"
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
    // The largest radius in pixels any camera may show a sphere of RADIUS metres at CENTRE at,
    // or a negative one when none shows it.
    float LargestOnScreen(const Vector3& centre, float radius) const;
    // MESH, or its low-detail stand-in when it looks the same at PIXELS of radius.
    static const std::shared_ptr<const Mesh>& DetailFor(const std::shared_ptr<const Mesh>& mesh,
                                                        float pixels);
    std::size_t BatchOf(const std::shared_ptr<const Mesh>& mesh);
    void DropUnusedBatches();
    void AddView(Camera& camera, const std::vector<ParticleSystem*>& systems);
    void AddParticles(CameraView& view, const Camera& camera,
                      const std::vector<ParticleSystem*>& systems);

    RenderFrame frame;
    std::vector<ViewFrustum> frustums;      // of this frame's cameras
    std::vector<ScreenRadius> screenRadii;  // of the same cameras
    std::unordered_map<const Mesh*, std::size_t> batchOfMesh;
};

}  // namespace dv
