/*
 * Turns the loaded scenes into one RenderFrame: lighting, batches of mesh instances and a view per
 * camera. Build first gives every active camera the target size, drops the cameras that would be
 * painted over, and derives a frustum and a screen-size measure from each one left. Those decide
 * which meshes enter a batch and at what detail, and only then are the views and their particles
 * added. The frame and its batches persist between calls, with batchOfMesh mapping each mesh to
 * its batch's index.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <iterator>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace dv {

void FrameBuilder::SetTargetSize(int width, int height) {
    frame.width = std::max(width, 1);
    frame.height = std::max(height, 1);
}

const RenderFrame& FrameBuilder::BuildHidden(int width, int height) {
    SetTargetSize(width, height);
    for (Camera* camera : Camera::AllActive()) camera->SetTargetSize(frame.width, frame.height);
    // The instances go first, because DropUnusedBatches considers only batches that are empty.
    for (DrawBatch& batch : frame.batches) batch.instances.clear();
    DropUnusedBatches();
    frame.views.clear();
    return frame;
}

const RenderFrame& FrameBuilder::Build(int width, int height) {
    SetTargetSize(width, height);
    CollectLighting();
    std::vector<Camera*> cameras = Camera::AllActive();
    // Sizes must be set before anything below: DropHiddenCameras reads each camera's PixelRect,
    // and the projection takes its aspect from it.
    for (Camera* camera : cameras) camera->SetTargetSize(frame.width, frame.height);
    DropHiddenCameras(cameras);
    frustums.clear();
    screenRadii.clear();
    for (Camera* camera : cameras) {
        // Filled in step with screenRadii: LargestOnScreen uses one index for both, so the two
        // must stay equally long and in the same order.
        frustums.push_back(ViewFrustum::Of(camera->ProjectionMatrix() * camera->ViewMatrix()));
        screenRadii.push_back(ScreenRadius::Of(*camera));
    }
    CollectMeshes();
    const std::vector<ParticleSystem*> systems = Object::FindObjectsOfType<ParticleSystem>();
    frame.views.clear();
    for (Camera* camera : cameras) AddView(*camera, systems);
    return frame;
}

// A camera that paints every pixel of the target (its viewport covers it and it clears the
// colour or draws the sky) hides every camera drawn before it, such as the player's camera under
// a cut scene's; a software rasteriser would pay for their views in full.
void FrameBuilder::DropHiddenCameras(std::vector<Camera*>& cameras) const {
    const auto paintsEveryPixel = [this](const Camera* camera) {
        if (camera->clearFlags == CameraClearFlags::DepthOnly) return false;
        const Vector4 pixels = camera->PixelRect();
        const auto x = static_cast<int>(pixels.x);
        const auto y = static_cast<int>(pixels.y);
        // Truncates to whole pixels just as AddView does, so the test judges the viewport that
        // will really be drawn. On a 540 × 960 target the default full viewport gives 0 + 540 >=
        // 540 and passes.
        return x <= 0 && y <= 0 && x + static_cast<int>(pixels.z) >= frame.width &&
               y + static_cast<int>(pixels.w) >= frame.height;
    };
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), paintsEveryPixel);
    // The reverse search finds the last such camera, and base() points one past it, so prev() is
    // the camera itself, which stays. With A, B, C in drawing order and B covering the target, A
    // goes while B and C remain.
    if (last != cameras.rend()) cameras.erase(cameras.begin(), std::prev(last.base()));
}

void FrameBuilder::CollectLighting() {
    frame.lighting = FrameLighting{};
    frame.lighting.settings = RenderSettings::Active();
    for (Light* light : Object::FindObjectsOfType<Light>()) {
        // The first active light found becomes the sun and the rest are ignored. With none, the
        // colour keeps the black that the reset above gave it.
        if (!light->IsActiveAndEnabled()) continue;
        frame.lighting.lightDirection = light->Direction();
        frame.lighting.lightColor = light->Radiance();
        return;
    }
}

void FrameBuilder::CollectMeshes() {
    // Batches keep their instance storage from frame to frame; only their contents reset.
    for (DrawBatch& batch : frame.batches) batch.instances.clear();
    for (MeshRenderer* renderer : Object::FindObjectsOfType<MeshRenderer>()) {
        const auto& mesh = renderer->GetMesh();
        if (!renderer->IsEnabled() || !mesh || mesh->Indices().empty()) continue;
        // Looked up before culling, so an unseen mesh can own a batch with no instances; whoever
        // draws the batches must cope with empty ones.
        const std::size_t fullBatch = BatchOf(mesh);
        InstanceData instance;
        instance.model = renderer->GetTransform().LocalToWorldMatrix();
        const Matrix4& model = instance.model;
        // The lengths of the first three columns are the scales along the axes. The largest keeps
        // the sphere big enough under uneven scaling: a mesh radius of 0.5 scaled by (1, 2, 3) is
        // tested as 1.5, around the object's origin in model[3].
        const float scale =
            std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                      glm::length(Vector3(model[2]))});
        const float pixels = LargestOnScreen(Vector3(model[3]), mesh->BoundingRadius() * scale);
        // Negative means that no camera may show it; a size of zero still counts as shown.
        if (pixels < 0.0f) continue;
        const auto& drawn = DetailFor(mesh, pixels);
        // Batches are held by index, not by reference, because BatchOf may grow the vector and
        // move its elements.
        const std::size_t batch = drawn == mesh ? fullBatch : BatchOf(drawn);
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
        // stretching x by 2 must scale a normal's x by 0.5. It needs an invertible matrix, so no
        // axis may be scaled to zero.
        instance.normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.model)));
        const Material& material = *renderer->SharedMaterial();
        instance.color = material.GetColor();
        instance.emission = material.GetEmissionColor();
        instance.textureOffset = material.MainTextureOffset();
        instance.texture = static_cast<float>(material.GetMainTexture());
        frame.batches[batch].instances.push_back(instance);
    }
    DropUnusedBatches();
}

std::size_t FrameBuilder::BatchOf(const std::shared_ptr<const Mesh>& mesh) {
    // The current batch count is the index a new batch will get. An already known mesh ignores it
    // and keeps its own.
    auto [slot, isNew] = batchOfMesh.try_emplace(mesh.get(), frame.batches.size());
    if (isNew) frame.batches.push_back({mesh, {}});
    return slot->second;
}

// Most of a level lies behind the camera or beside it, and a software rasteriser pays for every
// triangle it is handed, seen or not.
float FrameBuilder::LargestOnScreen(const Vector3& centre, float radius) const {
    float largest = -1.0f;
    for (std::size_t i = 0; i < frustums.size(); ++i) {
        if (frustums[i].MayShow(centre, radius))
            largest = std::max(largest, screenRadii[i].Pixels(centre, radius));
    }
    return largest;
}

// Far soldiers are a few pixels tall, yet each limb would cost as many triangles as a near one.
const std::shared_ptr<const Mesh>& FrameBuilder::DetailFor(const std::shared_ptr<const Mesh>& mesh,
                                                           float pixels) {
    const auto& coarse = mesh->LowDetail();
    // A mesh without a coarse version is drawn in full at any size.
    return coarse != nullptr && pixels <= mesh->LowDetailMaxPixels() ? coarse : mesh;
}

// An empty batch whose mesh nobody else holds can never fill again: let the mesh go. Built-in
// meshes are held by their cache, so their batches stay for the next time they show up.
void FrameBuilder::DropUnusedBatches() {
    const auto unused = [](const DrawBatch& batch) {
        return batch.instances.empty() && batch.mesh.use_count() == 1;
    };
    if (std::none_of(frame.batches.begin(), frame.batches.end(), unused)) return;
    std::erase_if(frame.batches, unused);
    // Erasing shifts the later batches down, so every stored index may be stale. With batch 1 of
    // 0, 1, 2 removed, the mesh that mapped to 2 must now map to 1.
    batchOfMesh.clear();
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        batchOfMesh.emplace(frame.batches[i].mesh.get(), i);
    }
}

void FrameBuilder::AddView(Camera& camera, const std::vector<ParticleSystem*>& systems) {
    CameraView& view = frame.views.emplace_back();
    const Vector4 pixels = camera.PixelRect();
    view.x = static_cast<int>(pixels.x);
    view.y = static_cast<int>(pixels.y);
    view.width = static_cast<int>(pixels.z);
    view.height = static_cast<int>(pixels.w);
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    // Set before AddParticles runs, which measures particle depth from this position.
    view.position = camera.GetTransform().Position();
    view.clearFlags = camera.clearFlags;
    view.background = camera.backgroundColor;
    AddParticles(view, camera, systems);
}

void FrameBuilder::AddParticles(CameraView& view, const Camera& camera,
                                const std::vector<ParticleSystem*>& systems) {
    struct Billboard {
        Vector3 centre;
        float halfSize;
        Color color;
        float depth;
    };
    const Transform& eye = camera.GetTransform();
    const Vector3 forward = eye.Forward();
    std::vector<Billboard> billboards;
    for (const ParticleSystem* system : systems) {
        if (!system->IsEnabled()) continue;
        for (const Particle& particle : system->Particles()) {
            // Depth runs along the camera's forward axis, not straight to the particle: one 3 m
            // ahead and 4 m to the side has depth 3, not 5.
            billboards.push_back({particle.position, 0.5f * particle.size,
                                  system->ColorOf(particle),
                                  glm::dot(particle.position - view.position, forward)});
        }
    }
    // Alpha blending needs the far ones painted first.
    std::sort(billboards.begin(), billboards.end(),
              [](const Billboard& a, const Billboard& b) { return a.depth > b.depth; });
    const Vector3 right = eye.Right();
    const Vector3 up = eye.Up();
    // Two triangles sharing the diagonal from (-1, -1) to (1, 1). Each corner both places the
    // vertex along the camera's right and up axes and is stored in it. A particle of size 0.5 has
    // a half size of 0.25, so its corners lie 0.25 m from the centre along each axis.
    constexpr Vector2 kCorners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    view.particles.clear();
    view.particles.reserve(billboards.size() * 6);
    for (const Billboard& billboard : billboards) {
        // Particles on or behind the camera plane add no vertices, so the reservation above is an
        // upper limit.
        if (billboard.depth <= 0.0f) continue;
        for (const Vector2& corner : kCorners) {
            view.particles.push_back(
                {billboard.centre + (right * corner.x + up * corner.y) * billboard.halfSize, corner,
                 billboard.color});
        }
    }
}

}  // namespace dv
