// Frame cost of a small desert town (about 200 primitive meshes, a sun, fog, the sky and a dust
// cloud) drawn at 540 × 960 on the software GL this machine has.
#include <benchmark/benchmark.h>

#include <memory>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace {

// Measures whole engine frames over one fixed town, once with real GL drawing and once with a
// renderer that only counts, so the gap between the two results is roughly the cost of drawing.
// Both benchmarks create an engine with a render system, fill it through the same town builder,
// run 60 untimed frames and then time single ticks. The builder also switches on fog in the active
// render settings, which are shared outside the engine, so each benchmark resets them when it is
// done.
void AddPart(dv::MeshKind kind, const dv::Vector3& position, const dv::Vector3& scale,
             const std::shared_ptr<dv::Material>& material) {
    auto* part = dv::GameObject::Create("Part")->AddComponent<dv::MeshRenderer>();
    part->SetKind(kind);
    part->SetSharedMaterial(material);
    part->GetTransform().SetPosition(position);
    part->GetTransform().SetLocalScale(scale);
}

std::shared_ptr<dv::Material> Paint(float r, float g, float b) {
    auto material = std::make_shared<dv::Material>();
    material->SetColor({r, g, b, 1.0f});
    return material;
}

// Two rows of houses along the rail (+z), people in the street, barrels, cacti and lamps:
// 1 ground + 24 houses × 3 + 16 people × 4 + 24 barrels + 20 cacti + 10 lamps × 2 = 201 meshes.
void BuildTown() {
    using dv::MeshKind;
    // Eight materials are shared by all the meshes, so parts of one colour point at the same
    // object, and changing one would recolour every part that uses it.
    const auto sand = Paint(0.85f, 0.72f, 0.50f);
    const auto adobe = Paint(0.80f, 0.55f, 0.38f);
    const auto roof = Paint(0.55f, 0.30f, 0.20f);
    const auto cloth = Paint(0.30f, 0.35f, 0.60f);
    const auto skin = Paint(0.90f, 0.70f, 0.55f);
    const auto wood = Paint(0.45f, 0.30f, 0.15f);
    const auto cactus = Paint(0.30f, 0.55f, 0.25f);
    auto lamp = Paint(1.0f, 0.9f, 0.6f);
    lamp->SetEmissionColor({0.8f, 0.6f, 0.2f, 1.0f});
    AddPart(MeshKind::Plane, {0.0f, 0.0f, 40.0f}, {8.0f, 1.0f, 10.0f}, sand);
    for (int i = 0; i < 24; ++i) {
        // Even i goes left and odd i right, while i / 2 drops the remainder so that a pair faces
        // each other across the street: i = 4 and i = 5 both get z = 16, at x = -7 and x = 7.
        const float side = i % 2 == 0 ? -7.0f : 7.0f;
        const auto z = static_cast<float>(i / 2) * 8.0f;
        AddPart(MeshKind::Box, {side, 2.0f, z}, {5.0f, 4.0f, 6.0f}, adobe);
        // The walls end at y = 4 and the roof, 0.6 thick and centred at 4.3, starts there, so the
        // two meet without overlapping.
        AddPart(MeshKind::Box, {side, 4.3f, z}, {5.4f, 0.6f, 6.4f}, roof);
        AddPart(MeshKind::Cylinder, {side + 1.5f, 5.0f, z + 1.5f}, {0.5f, 0.6f, 0.5f}, wood);
    }
    for (int i = 0; i < 16; ++i) {
        // A grid of four across and four deep, centred on the street: i = 6 gives x = 2 * 1.5 -
        // 2.25 = 0.75 and z = 6 + 9 = 15.
        const float x = static_cast<float>(i % 4) * 1.5f - 2.25f;
        const auto z = 6.0f + static_cast<float>(i / 4) * 9.0f;
        AddPart(MeshKind::Capsule, {x, 1.0f, z}, {0.6f, 0.5f, 0.6f}, cloth);
        AddPart(MeshKind::Sphere, {x, 1.75f, z}, {0.4f, 0.4f, 0.4f}, skin);
        AddPart(MeshKind::Box, {x - 0.4f, 1.1f, z}, {0.15f, 0.6f, 0.15f}, cloth);
        AddPart(MeshKind::Box, {x + 0.4f, 1.1f, z}, {0.15f, 0.6f, 0.15f}, cloth);
    }
    for (int i = 0; i < 24; ++i) {
        const float x = i % 2 == 0 ? -4.0f : 4.0f;
        AddPart(MeshKind::Cylinder, {x, 0.5f, static_cast<float>(i) * 4.0f + 2.0f},
                {0.6f, 0.5f, 0.6f}, wood);
    }
    for (int i = 0; i < 20; ++i) {
        // At 12 from the middle the cacti stand behind the houses, whose roofs end at 7 + 2.7 =
        // 9.7.
        const float x = i % 2 == 0 ? -12.0f : 12.0f;
        AddPart(MeshKind::Capsule, {x, 1.5f, static_cast<float>(i) * 5.0f}, {0.5f, 1.5f, 0.5f},
                cactus);
    }
    for (int i = 0; i < 10; ++i) {
        const float x = i % 2 == 0 ? -3.0f : 3.0f;
        const auto z = static_cast<float>(i) * 10.0f + 4.0f;
        AddPart(MeshKind::Cylinder, {x, 1.5f, z}, {0.15f, 1.5f, 0.15f}, wood);
        AddPart(MeshKind::Sphere, {x, 3.1f, z}, {0.4f, 0.4f, 0.4f}, lamp);
    }
    auto* sun = dv::GameObject::Create("Sun")->AddComponent<dv::Light>();
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* dust = dv::GameObject::Create("Dust")->AddComponent<dv::ParticleSystem>();
    dust->looping = true;
    // With a lifetime of 2 seconds this levels out at about 80 live particles.
    dust->emissionRate = 40.0f;
    dust->startLifetime = 2.0f;
    dust->startSize = 0.5f;
    dust->startColor = {0.9f, 0.8f, 0.6f, 0.6f};
    dust->GetTransform().SetPosition({0.0f, 0.5f, 12.0f});
    auto* camera = dv::GameObject::Create("Camera")->AddComponent<dv::Camera>();
    camera->GetTransform().SetPosition({0.0f, 3.0f, -6.0f});
    camera->GetTransform().SetEulerAngles({8.0f, 0.0f, 0.0f});
    dv::RenderSettings::Active().fog = true;
    // Seen from the camera at z = -6, the fog begins near z = 24 and would be full near z = 104.
    // The farthest cactus is at z = 95, so the whole town stays short of full fog.
    dv::RenderSettings::Active().fogStartDistance = 30.0f;
    dv::RenderSettings::Active().fogEndDistance = 110.0f;
}

// Engine frame plus GL until the frame is finished (what a swap would wait for).
void BM_TownFrameGl(benchmark::State& state) {
    // The context comes before the engine because the GL renderer needs one, and it outlives the
    // block below, so the renderer is destroyed while the context still exists.
    const auto context = dv::GlContext::CreateOffscreen(540, 960);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    {
        dv::Engine engine;
        engine.AddSystem<dv::RenderSystem>(std::make_unique<dv::GlRenderer>(), 540, 960);
        BuildTown();
        engine.RunFrames(60);
        // Finishes the GL work queued by the warm-up frames, which the first timed frame would
        // otherwise have to wait for.
        glFinish();
        for (auto _ : state) {
            engine.Tick();
            glFinish();
        }
        state.SetLabel("201 meshes at 540x960 on " + context->RendererName());
    }
    dv::RenderSettings::ResetActive();
}
BENCHMARK(BM_TownFrameGl)->Unit(benchmark::kMillisecond);

// The same frame counted headless: the engine loop, particles and building the draw lists.
void BM_TownFrameHeadless(benchmark::State& state) {
    dv::Engine engine;
    // No GL context is needed here, so this benchmark also runs where the other one is skipped.
    engine.AddSystem<dv::RenderSystem>(
        std::make_unique<dv::NullRenderer>(dv::NullRenderer::Mode::Count));
    BuildTown();
    engine.RunFrames(60);
    for (auto _ : state) engine.Tick();
    dv::RenderSettings::ResetActive();
}
BENCHMARK(BM_TownFrameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
