/*
 * Draws a RenderFrame with OpenGL ES. The first Render builds the shaders and shared buffers, so a
 * GL context must be current by then. Each frame uploads all mesh instances once, sorted into runs
 * by batch and shader, and then every view clears its area and draws opaque meshes, sky and
 * blended particles in that order. Meshes go to the GPU when first drawn and are looked up by
 * address afterwards. The overlay is drawn last, even when the scene is skipped.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstdint>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlShaders.h"
#include "engine/render/MainTexture.h"

namespace dv {

namespace {

// Attribute slots shared by the mesh shader and the vertex arrays.
constexpr GLuint kPosition = 0;
constexpr GLuint kNormal = 1;
constexpr GLuint kUv = 2;
// A matrix attribute takes one slot per column, so this one fills 3 to 6, the normal matrix 7 to
// 9, and the colour follows at 10.
constexpr GLuint kModel = 3;         // four vec4 columns
constexpr GLuint kNormalMatrix = 7;  // three vec3 columns
constexpr GLuint kColor = 10;
constexpr GLuint kEmission = 11;
// The last slot. EnableInstanceAttributes walks from kModel to here, so per-instance slots must
// stay contiguous; slots 0 to 12 fit within the 16 that OpenGL ES 3.0 guarantees.
constexpr GLuint kTexture = 12;  // offset x, y, pattern, unused

// Cells of the grid the sky's blend is worked out on: its curve is steepest near the horizon,
// which runs across the screen, so rows matter more than columns.
constexpr int kSkyColumns = 8;
constexpr int kSkyRows = 32;

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer, not as an
// address.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void SetColor3(GLint location, const Color& color) {
    glUniform3f(location, color.r, color.g, color.b);
}

// Points the per-instance attributes at the instances starting at FIRST in the bound buffer.
void PointInstances(std::size_t first) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // GL is given no first instance, so the start is folded into every offset: a run starting at
    // instance 5 begins 5 × sizeof(InstanceData) bytes in.
    const std::size_t base = first * sizeof(InstanceData);
    constexpr std::size_t kFloat = sizeof(float);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(base + column * 4 * kFloat));
    }
    for (GLuint column = 0; column < 3; ++column) {
        // The offsets count floats and must match the layout of InstanceData: 16 for the model
        // matrix, 9 for the normal matrix, 4 for the colour, 4 for the emission, then the texture
        // values from float 33. The last normal column starts at 16 + 2 × 3 = 22.
        glVertexAttribPointer(kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(base + (16 + column * 3) * kFloat));
    }
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + 25 * kFloat));
    glVertexAttribPointer(kEmission, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + 29 * kFloat));
    glVertexAttribPointer(kTexture, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + 33 * kFloat));
}

void EnableInstanceAttributes() {
    for (GLuint slot = kModel; slot <= kTexture; ++slot) {
        glEnableVertexAttribArray(slot);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    }
}

}  // namespace

GlRenderer::~GlRenderer() {
    for (auto& [key, gpu] : meshes) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    // Without Initialise the shared names below were never generated, so there is nothing more to
    // delete.
    if (!initialised) return;
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteVertexArrays(1, &particleVertexArray);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &particleBuffer);
}

bool GlRenderer::Initialise() {
    // Set before the outcome is known, so shaders that fail to build are not compiled again on
    // every frame.
    initialised = true;
    // The chain stops at the first program that fails, so the log names only that one.
    if (!meshProgram.Build("mesh", GlShaders::kMeshVertex, GlShaders::kMeshFragment) ||
        !ripplesProgram.Build("mesh ripples", GlShaders::kMeshVertex,
                              GlShaders::kRipplesMeshFragment) ||
        !skyProgram.Build("sky", GlShaders::kSkyVertex, GlShaders::kSkyFragment) ||
        !particleProgram.Build("particle", GlShaders::kParticleVertex,
                               GlShaders::kParticleFragment)) {
        failed = true;
    }
    // Created even after a shader failure, which is why the destructor can go by initialised
    // alone.
    glGenVertexArrays(1, &emptyVertexArray);
    glGenBuffers(1, &instanceBuffer);
    glGenBuffers(1, &particleBuffer);
    glGenVertexArrays(1, &particleVertexArray);
    glBindVertexArray(particleVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers this layout and its buffer, so DrawParticles only refills the
    // buffer. A vertex is nine floats: three of position, two of corner, four of colour.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(5 * sizeof(float)));
    glBindVertexArray(0);
    if (failed) spdlog::error("GL renderer disabled: its shaders did not build");
    return !failed;
}

void GlRenderer::Render(const RenderFrame& frame) {
    CountFrame(frame);
    if (!initialised) Initialise();
    // A failed setup or a covering overlay skips only the scene; DrawOverlay below runs either
    // way.
    if (!failed && !OverlayHidesFrame(frame)) {
        UploadInstances(frame);
        ClearUncoveredTarget(frame);
        for (const CameraView& view : frame.views) {
            BeginView(view);
            DrawMeshes(frame, view);
            // The sky follows the meshes so that covered pixels are not shaded twice, and precedes
            // the particles, which must blend over it.
            if (view.clearFlags == CameraClearFlags::Skybox) DrawSky(frame, view);
            DrawParticles(view);
        }
        // Views leave their own scissor and viewport behind, so the full target is restored before
        // the overlay.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, frame.width, frame.height);
        glBindVertexArray(0);
        ReleaseUnusedMeshes();
    }
    DrawOverlay(frame);
}

// Black where no camera paints; skipped when the first camera paints the whole target anyway,
// since every clear is a pass over all pixels on a software rasteriser.
void GlRenderer::ClearUncoveredTarget(const RenderFrame& frame) const {
    if (!frame.views.empty()) {
        const CameraView& first = frame.views.front();
        if (first.x <= 0 && first.y <= 0 && first.width >= frame.width &&
            first.height >= frame.height && first.clearFlags != CameraClearFlags::DepthOnly) {
            return;
        }
    }
    // Clears obey the scissor box and the depth mask, so both are reset first; otherwise leftovers
    // of earlier drawing could limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A mesh only this renderer still holds is gone from the game: free its buffers.
void GlRenderer::ReleaseUnusedMeshes() {
    std::erase_if(meshes, [](const auto& entry) {
        const GpuMesh& gpu = entry.second;
        if (gpu.mesh.use_count() > 1) return false;
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
        return true;
    });
}

const GlRenderer::GpuMesh& GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto [found, isNew] = meshes.try_emplace(mesh.get());
    GpuMesh& gpu = found->second;
    // A known mesh returns at once. Its buffers are filled only the first time, so later changes
    // to its vertices or indices would not reach the GPU.
    if (!isNew) return gpu;
    gpu.mesh = mesh;
    gpu.indexCount = static_cast<int>(mesh->Indices().size());
    glGenVertexArrays(1, &gpu.vertexArray);
    // Bound before the rest, because the attribute layout and the index buffer binding are
    // recorded in the bound vertex array.
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Vertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
    glEnableVertexAttribArray(kNormal);
    // A vertex is eight floats: position at byte 0, normal at byte 12, texture coordinates at byte
    // 24.
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(6 * sizeof(float)));
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    // An attribute pointer captures the array buffer bound at that moment, so the shared instance
    // buffer must replace the vertex buffer before the per-instance slots are set.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    EnableInstanceAttributes();
    PointInstances(0);
    // Unbound so that later index buffer bindings cannot alter this mesh's vertex array.
    glBindVertexArray(0);
    return gpu;
}

// Every camera draws the same instances, so they go up once per frame, batch after batch, the
// plain ones of a batch before its patterned ones.
void GlRenderer::UploadInstances(const RenderFrame& frame) {
    stagedInstances.clear();
    plainRuns.clear();
    ripplesRuns.clear();
    const auto stage = [&](std::size_t batch, bool rippled, std::vector<MeshRun>& runs) {
        const std::size_t first = stagedInstances.size();
        for (const InstanceData& instance : frame.batches[batch].instances) {
            // The exact comparison works because FrameBuilder casts the material's texture value
            // to float in the same way, and small whole numbers convert exactly.
            const bool isRippled = instance.texture == static_cast<float>(MainTexture::Ripples);
            if (isRippled == rippled) stagedInstances.push_back(instance);
        }
        // Empty runs are left out. If the first batch holds three plain and two rippled instances,
        // the plain run starts at 0 with count 3 and the rippled one at 3 with count 2.
        if (stagedInstances.size() > first)
            runs.push_back({batch, first, stagedInstances.size() - first});
    };
    for (std::size_t batch = 0; batch < frame.batches.size(); ++batch) {
        stage(batch, false, plainRuns);
        stage(batch, true, ripplesRuns);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Replacing the whole storage lets the driver supply fresh memory instead of waiting for draws
    // that still read last frame's instances.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(stagedInstances.size() * sizeof(InstanceData)),
                 stagedInstances.data(), GL_STREAM_DRAW);
}

void GlRenderer::BeginView(const CameraView& view) const {
    glViewport(view.x, view.y, view.width, view.height);
    // The viewport does not limit glClear but the scissor does; without it, one view's clear would
    // wipe the areas of the others.
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (view.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // A skybox view needs no colour clear because the sky fills what the meshes leave open,
        // and a depth-only view must keep the colours of earlier cameras.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void GlRenderer::DrawSky(const RenderFrame& frame, const CameraView& view) const {
    const Skybox& sky = frame.lighting.settings.skybox;
    // The view's rotation is orthonormal: its transpose turns view directions back to world.
    const glm::mat3 viewToWorld = glm::transpose(glm::mat3(view.view));
    skyProgram.Use();
    glUniformMatrix3fv(skyProgram.Uniform("uViewToWorld"), 1, GL_FALSE,
                       glm::value_ptr(viewToWorld));
    // The projection's diagonal holds the reciprocals of the half-angle tangents. A vertical field
    // of 60 degrees at 540 × 960 gives about 0.577 upwards and 0.577 × 0.5625, about 0.325,
    // sideways.
    glUniform2f(skyProgram.Uniform("uTanHalfFov"), 1.0f / view.projection[0][0],
                1.0f / view.projection[1][1]);
    SetColor3(skyProgram.Uniform("uTop"), sky.top);
    SetColor3(skyProgram.Uniform("uHorizon"), sky.horizon);
    SetColor3(skyProgram.Uniform("uBottom"), sky.bottom);
    glUniform1f(skyProgram.Uniform("uExponent"), sky.exponent);
    glUniform2i(skyProgram.Uniform("uGrid"), kSkyColumns, kSkyRows);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);  // only where no mesh came nearer than the cleared far plane
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // No attributes are enabled here, so the vertex shader gets only vertex numbers and uniforms.
    // Two triangles for each of 8 × 32 cells make 1536 vertices, and the count must agree with
    // uGrid.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawMeshes(const RenderFrame& frame, const CameraView& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind clockwise seen from the front (left-handed), and the projection keeps that.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    UseMeshProgram(meshProgram, frame, view);
    DrawMeshRuns(frame, plainRuns);
    // Patterned instances have their own program; without any, its switch and uniform setup are
    // saved.
    if (!ripplesRuns.empty()) {
        UseMeshProgram(ripplesProgram, frame, view);
        DrawMeshRuns(frame, ripplesRuns);
    }
    // Culling is switched off again because the sky and particle passes do not set it themselves.
    glDisable(GL_CULL_FACE);
}

void GlRenderer::UseMeshProgram(const GlProgram& program, const RenderFrame& frame,
                                const CameraView& view) const {
    const FrameLighting& lighting = frame.lighting;
    const RenderSettings& settings = lighting.settings;
    program.Use();
    // Vertices pass through the view first and the projection second, hence this order of factors.
    const Matrix4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(lighting.lightDirection));
    SetColor3(program.Uniform("uLightColor"), lighting.lightColor);
    SetColor3(program.Uniform("uAmbient"), settings.ambientLight);
    // Keeps the divisions below finite when the fog's end is at or before its start.
    const float fogSpan = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-4f);
    if (settings.fog) {
        // The pair describes a linear fade as x - distance × y. Fog from 10 to 50 m gives (1.25,
        // 0.025), which is 1 at 10 m and 0 at 50 m; the (1, 0) used without fog stays 1 at any
        // distance.
        glUniform2f(program.Uniform("uFog"), settings.fogEndDistance / fogSpan, 1.0f / fogSpan);
    } else {
        glUniform2f(program.Uniform("uFog"), 1.0f, 0.0f);
    }
    SetColor3(program.Uniform("uFogColor"), settings.fogColor);
}

void GlRenderer::DrawMeshRuns(const RenderFrame& frame, const std::vector<MeshRun>& runs) {
    for (const MeshRun& run : runs) {
        const GpuMesh& gpu = Upload(frame.batches[run.batch].mesh);
        // Must follow Upload, which unbinds the vertex array after creating a new mesh.
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // OpenGL ES 3.0 has no draw call that takes a first instance, so the attributes are moved
        // to the run's start before each draw.
        PointInstances(run.first);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(run.count));
    }
}

void GlRenderer::DrawParticles(const CameraView& view) const {
    if (view.particles.empty()) return;
    particleProgram.Use();
    const Matrix4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(particleProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    // Particles are tested against the meshes' depth but write none, so overlapping ones all blend
    // instead of cutting each other out.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(particleVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    // All views share this buffer, so it is refilled just before each view's draw.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(view.particles.size() * sizeof(ParticleVertex)),
                 view.particles.data(), GL_STREAM_DRAW);
    // Drawn in stored order, which FrameBuilder made farthest first, as this blending requires.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(view.particles.size()));
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace dv
