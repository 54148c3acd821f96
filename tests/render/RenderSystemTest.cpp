/*
 * Checks what the render system hands to its renderer each tick, using a renderer that only
 * counts. The fixture places five shapes and a camera; a typical test adds objects, runs a frame
 * and reads the statistics. Shapes with the same mesh share one draw, so meshes counts instances
 * while drawCalls counts batches, plus one for the sky. Both are summed over the views of the
 * frame, and a shape is dropped only if no drawn camera can show it. One test calls FrameBuilder
 * directly to look inside the batches, and the last ones cover the overlay, swapping the renderer
 * and idling.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"

namespace dv {
namespace {

MeshRenderer* AddShape(MeshKind kind, const Vector3& position) {
    auto* renderer = GameObject::Create("Shape")->AddComponent<MeshRenderer>();
    renderer->SetKind(kind);
    renderer->GetTransform().SetPosition(position);
    return renderer;
}

// A street of three boxes and two spheres seen by one camera, counted headless.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() {
        for (int i = 0; i < 3; ++i) AddShape(MeshKind::Box, {static_cast<float>(i), 0.0f, 5.0f});
        for (int i = 0; i < 2; ++i) AddShape(MeshKind::Sphere, {0.0f, static_cast<float>(i), 6.0f});
        camera->GetTransform().SetPosition({0.0f, 1.0f, -5.0f});
    }

    // Asks the system anew on each call, so after SetRenderer it reports on the new renderer.
    const RenderStats& Stats() { return system.GetRenderer().Stats(); }

    // Must stay first: the initialisers of the two members below need a running engine.
    Engine engine;
    RenderSystem& system =
        engine.AddSystem<RenderSystem>(std::make_unique<NullRenderer>(NullRenderer::Mode::Count));
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(RenderSystemTest, NullRendererCountsOneInstancedDrawPerMesh) {
    engine.Tick();
    EXPECT_EQ(Stats().frames, 1);
    EXPECT_EQ(Stats().views, 1);
    EXPECT_EQ(Stats().meshes, 5);
    EXPECT_EQ(Stats().drawCalls, 3) << "the sky, the boxes and the spheres";
    EXPECT_EQ(Stats().particles, 0);
}

TEST_F(RenderSystemTest, HiddenRenderersAreNotDrawn) {
    AddShape(MeshKind::Box, {0.0f, 0.0f, 9.0f})->SetEnabled(false);
    // No other batch holds a capsule, so drawing it by mistake would raise drawCalls as well as
    // meshes; a stray box would only raise meshes.
    AddShape(MeshKind::Capsule, {0.0f, 0.0f, 9.0f})->GetGameObject().SetActive(false);
    auto* hollow = AddShape(MeshKind::Box, {0.0f, 0.0f, 9.0f});
    hollow->SetMesh(nullptr);
    engine.Tick();
    EXPECT_EQ(Stats().meshes, 5);
    EXPECT_EQ(Stats().drawCalls, 3);
}

// Only what some camera could show is handed to the renderer: a shape behind the camera, beside
// it or past its far plane is left out, one that reaches into view from outside is kept.
TEST_F(RenderSystemTest, ShapesNoCameraCanShowAreLeftOut) {
    AddShape(MeshKind::Box, {0.0f, 0.0f, -6.0f});                     // behind
    AddShape(MeshKind::Sphere, {40.0f, 0.0f, 9.0f});                  // far to the right
    AddShape(MeshKind::Box, {0.0f, 0.0f, camera->farClipPlane + 5});  // past the far plane
    auto* wall = AddShape(MeshKind::Box, {12.0f, 0.0f, 9.0f});        // centre out, edge in
    // Sixteen wide around x = 12, the wall runs from 4 to 20, so its near edge reaches into view
    // although its centre does not.
    wall->GetTransform().SetLocalScale({16.0f, 1.0f, 1.0f});
    engine.Tick();
    EXPECT_EQ(Stats().meshes, 5 + 1);

    auto* second = GameObject::Create("Behind")->AddComponent<Camera>();
    second->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    // Depth only leaves the first camera's picture in place; a sky or colour clear over the whole
    // target could hide that camera and take its view out of the count.
    second->clearFlags = CameraClearFlags::DepthOnly;
    engine.Tick();
    // Shapes are sorted out per frame, not per camera: the five of the street, the wall and the
    // box behind make 7, and each of the two views counts all 7, giving 14.
    EXPECT_EQ(Stats().meshes, 2 * (5 + 2)) << "a camera looking back shows the one behind";
}

TEST_F(RenderSystemTest, EveryActiveCameraDrawsTheScene) {
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    second->clearFlags = CameraClearFlags::DepthOnly;
    GameObject::Create("Off")->AddComponent<Camera>()->SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(Stats().views, 2);
    EXPECT_EQ(Stats().meshes, 10);
    EXPECT_EQ(Stats().drawCalls, 3 + 2) << "only the first camera paints the sky";
}

// A later camera that paints every pixel hides the ones before it: they are not drawn at all,
// and what only they could show is left out of the frame.
TEST_F(RenderSystemTest, CamerasUnderOneThatPaintsTheWholeTargetAreLeftOut) {
    struct Case {
        const char* name;
        CameraClearFlags clear;
        ViewportRect rect;
        // Expected number of views drawn: 1 when the top camera hides the first, 2 when both
        // remain. The expected mesh count is derived from it.
        int views;
    };
    const Case cases[] = {
        {"sky over the whole target", CameraClearFlags::Skybox, {0.0f, 0.0f, 1.0f, 1.0f}, 1},
        {"colour over the whole target", CameraClearFlags::SolidColor, {0.0f, 0.0f, 1.0f, 1.0f}, 1},
        {"depth only", CameraClearFlags::DepthOnly, {0.0f, 0.0f, 1.0f, 1.0f}, 2},
        {"colour over a corner", CameraClearFlags::SolidColor, {0.0f, 0.0f, 0.5f, 0.5f}, 2},
        {"colour short of one edge", CameraClearFlags::SolidColor, {0.0f, 0.0f, 1.0f, 0.9f}, 2},
    };
    // Seen only by the first camera, which looks along +z from behind the street.
    AddShape(MeshKind::Capsule, {0.0f, 1.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* top = GameObject::Create("Top")->AddComponent<Camera>();
        // A higher depth draws later, which puts this camera over the fixture's one.
        top->depth = 5.0f;
        top->clearFlags = c.clear;
        top->rect = c.rect;
        // Looking away from everything, so that a view it hides shows in the count.
        top->GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
        top->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        engine.Tick();
        EXPECT_EQ(Stats().views, c.views);
        // Instances count once per view; the top camera sees none of them.
        EXPECT_EQ(Stats().meshes, c.views == 1 ? 0 : 2 * 6) << "what only the hidden camera saw";
        // Switched off so that the next case starts with the fixture's camera alone; otherwise a
        // full-target camera from an earlier case would stay active and spoil the count of views.
        top->GetGameObject().SetActive(false);
    }
}

TEST_F(RenderSystemTest, ParticlesInFrontOfTheCameraAreCounted) {
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->burstCount = 7;
    sparks->emissionRate = 0.0f;
    engine.Tick();
    EXPECT_EQ(Stats().particles, 7);
    EXPECT_EQ(Stats().drawCalls, 4);
}

TEST_F(RenderSystemTest, BatchesCarryEachObjectsPoseAndMaterialColours) {
    FrameBuilder builder;
    auto* lamp = AddShape(MeshKind::Cylinder, {2.0f, 3.0f, 4.0f});
    lamp->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    lamp->SetEmissionColor({1.0f, 0.9f, 0.1f, 1.0f});
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    sun->intensity = 0.5f;
    // No tick has run: Build must find the shapes, the light and the camera as soon as they are
    // created.
    const RenderFrame& frame = builder.Build(270, 480);
    ASSERT_EQ(frame.batches.size(), 3u);
    const DrawBatch& lamps = frame.batches[2];
    EXPECT_EQ(lamps.mesh, Mesh::Primitive(MeshKind::Cylinder));
    ASSERT_EQ(lamps.instances.size(), 1u);
    // glm matrices are stored by column, and the fourth column holds the translation.
    EXPECT_EQ(Vector3(lamps.instances[0].model[3]), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(lamps.instances[0].color, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(lamps.instances[0].emission, (Color{1.0f, 0.9f, 0.1f, 1.0f}));
    EXPECT_NEAR(frame.lighting.lightDirection.y, -1.0f, 1e-5f) << "pitched 90° shines down";
    // The intensity is already multiplied in: a red of 1 times 0.5.
    EXPECT_FLOAT_EQ(frame.lighting.lightColor.r, 0.5f);
    ASSERT_EQ(frame.views.size(), 1u);
    EXPECT_EQ(frame.views[0].width, 270);
    EXPECT_EQ(camera->TargetHeight(), 480) << "cameras learn the target size";
}

TEST_F(RenderSystemTest, MeshOfADestroyedRendererIsLetGo) {
    // A mesh of its own rather than the shared box, so it forms a fourth draw and nothing but its
    // users keeps it alive.
    auto rock = std::make_shared<const Mesh>(PrimitiveMesh::Box());
    const std::weak_ptr<const Mesh> watch = rock;
    auto* renderer = AddShape(MeshKind::Box, {0.0f, 0.0f, 3.0f});
    // Moved, not copied: a reference left in this test would keep the mesh alive, and watch could
    // not expire.
    renderer->SetMesh(std::move(rock));
    engine.Tick();
    EXPECT_EQ(Stats().drawCalls, 4);
    Object::Destroy(&renderer->GetGameObject());
    engine.RunFrames(2);  // destroyed at the end of the first frame, missing from the second
    EXPECT_EQ(Stats().meshes, 5);
    EXPECT_EQ(Stats().drawCalls, 3);
    EXPECT_TRUE(watch.expired()) << "no draw list keeps a dead object's mesh alive";
}

TEST_F(RenderSystemTest, OverlayDrawerRunsAfterEachFrameWithTheTargetSize) {
    int calls = 0;
    int seenWidth = 0;
    int seenHeight = 0;
    // The lambda refers to the locals above, so no frame may run once they are gone.
    system.GetRenderer().SetOverlayDrawer([&](int width, int height) {
        ++calls;
        seenWidth = width;
        seenHeight = height;
    });
    system.SetTargetSize(300, 600);
    engine.RunFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seenWidth, 300);
    EXPECT_EQ(seenHeight, 600);
}

TEST_F(RenderSystemTest, SwappingTheRendererHandsBackThePreviousOne) {
    engine.Tick();
    std::unique_ptr<Renderer> first =
        system.SetRenderer(std::make_unique<NullRenderer>(NullRenderer::Mode::Count));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Stats().frames, 1);
    engine.Tick();
    EXPECT_EQ(Stats().frames, 1) << "the new renderer counts from its own first frame";
}

TEST_F(RenderSystemTest, IdleRendererGetsNoFramesButCamerasStillLearnTheTargetSize) {
    // Passing null leaves an idle renderer in place, so GetRenderer can still be called and its
    // statistics read.
    system.SetRenderer(nullptr);
    int overlays = 0;
    system.GetRenderer().SetOverlayDrawer([&](int, int) { ++overlays; });
    system.SetTargetSize(300, 600);
    engine.RunFrames(2);
    EXPECT_FALSE(system.GetRenderer().WantsFrames());
    EXPECT_EQ(Stats().frames, 0);
    EXPECT_EQ(overlays, 0) << "nothing is drawn, not even the overlay";
    EXPECT_EQ(camera->TargetWidth(), 300);
    EXPECT_EQ(camera->TargetHeight(), 600);
}

}  // namespace
}  // namespace dv
