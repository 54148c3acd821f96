#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/Renderer.h"

namespace dv {

// Draws frames with OpenGL ES 3.0 into whatever framebuffer is bound (a GlContext's, or a
// window's). Per camera: a clear, every mesh batch as one instanced draw (two when some of its
// instances are patterned, which have a program of their own), the sky where they left
// the far plane showing, then the particles blended on top; the overlay drawer last. Needs a
// current context from the first Render until it is destroyed.
class GlRenderer : public Renderer {
public:
    GlRenderer() = default;
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const RenderFrame& frame) override;
    // False once shaders failed to build; the renderer then only counts.
    bool IsUsable() const { return !failed; }

private:
    struct GpuMesh {
        std::shared_ptr<const Mesh> mesh;  // held so its address is never reused meanwhile
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    // Instances of one batch drawn with one program: COUNT of them from FIRST in the buffer.
    struct MeshRun {
        std::size_t batch = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    bool Initialise();
    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void UploadInstances(const RenderFrame& frame);
    void ReleaseUnusedMeshes();
    void ClearUncoveredTarget(const RenderFrame& frame) const;
    void BeginView(const CameraView& view) const;
    void DrawSky(const RenderFrame& frame, const CameraView& view) const;
    void DrawMeshes(const RenderFrame& frame, const CameraView& view);
    void UseMeshProgram(const GlProgram& program, const RenderFrame& frame,
                        const CameraView& view) const;
    void DrawMeshRuns(const RenderFrame& frame, const std::vector<MeshRun>& runs);
    void DrawParticles(const CameraView& view) const;

    bool initialised = false;
    bool failed = false;
    GlProgram meshProgram;
    GlProgram ripplesProgram;
    GlProgram skyProgram;
    GlProgram particleProgram;
    unsigned emptyVertexArray = 0;
    unsigned instanceBuffer = 0;
    unsigned particleVertexArray = 0;
    unsigned particleBuffer = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    // This frame's instances as uploaded: each batch's plain ones, then its rippled ones.
    std::vector<InstanceData> stagedInstances;
    std::vector<MeshRun> plainRuns;
    std::vector<MeshRun> ripplesRuns;
};

}  // namespace dv
