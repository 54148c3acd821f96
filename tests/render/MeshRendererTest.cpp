/*
 * Checks that a MeshRenderer copies a shared material only when a caller asks to change it, what
 * it falls back to when nothing was set, and that JSON scene data reaches the fields of cameras,
 * lights, meshes and particle systems. The first two tests build objects in code and run no frame.
 * The last writes a scene to a temporary folder, loads it through the component registry and reads
 * the live components back after a tick.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/setup/EngineComponents.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

TEST(MeshRendererTest, GetMaterialCopiesTheSharedOneBeforeChangingIt) {
    Engine engine;
    auto stucco = std::make_shared<Material>("Stucco");
    stucco->SetColor({0.9f, 0.8f, 0.6f, 1.0f});
    auto* wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    auto* door = GameObject::Create("Door")->AddComponent<MeshRenderer>();
    wall->SetSharedMaterial(stucco);
    door->SetSharedMaterial(stucco);

    // GetMaterial gives the door its own copy and puts it in place of the stucco, so the red lands
    // on that copy. From here on SharedMaterial on the door returns the copy, while the wall still
    // holds the original.
    door->GetMaterial().SetColor(Color::Red());
    EXPECT_EQ(stucco->GetColor(), (Color{0.9f, 0.8f, 0.6f, 1.0f})) << "the shared one is kept";
    EXPECT_EQ(wall->SharedMaterial(), stucco);
    EXPECT_NE(door->SharedMaterial(), stucco);
    EXPECT_EQ(door->SharedMaterial()->GetColor(), Color::Red());
    EXPECT_EQ(&door->GetMaterial(), door->SharedMaterial().get()) << "copied only once";
}

TEST(MeshRendererTest, UnsetRenderersShareOneWhiteMaterial) {
    Engine engine;
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    // Pointers are compared, so equal looks are not enough: both must hold the very same fallback.
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_EQ(a->SharedMaterial()->GetColor(), Color::White());
    EXPECT_EQ(a->GetMesh(), Mesh::Primitive(MeshKind::Box));
}

// Colours come in two notations, number lists with an optional alpha and hex strings, and the test
// below relies on both being parsed.
constexpr const char* kStreetScene = R"json({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 2, -10], "components": [
     {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.5, "farClipPlane": 300,
      "clearFlags": "SolidColor", "backgroundColor": "#336699", "depth": 2,
      "rect": {"x": 0, "y": 0.5, "width": 1, "height": 0.5}}]},
  {"name": "Sun", "rotation": [50, -30, 0], "components": [
     {"type": "Light", "color": [1, 0.95, 0.8], "intensity": 1.2}]},
  {"name": "Lantern", "components": [
     {"type": "MeshRenderer", "mesh": "Capsule", "color": [0.5, 0.25, 0.1],
      "emissionColor": "#FFCC00"}]},
  {"name": "Dust", "components": [
     {"type": "ParticleSystem", "burstCount": 30, "startColor": [1, 0.9, 0.7, 0.8],
      "useUnscaledTime": true, "gravityModifier": 0.2, "looping": true}]}]})json";

TEST(MeshRendererTest, RenderComponentsTakeTheirFieldsFromSceneData) {
    test::TempDir content{"renderscene"};
    std::filesystem::create_directories(content.Path() / "prefabs");
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the scene is loaded.
    std::ofstream(content / "Street.json") << kStreetScene;
    // Registry and library are declared before the engine, so they are destroyed after it and
    // outlive the scene source it is given.
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    PrefabLibrary library{content.Path() / "prefabs", registry};
    Engine engine;
    engine.Scenes().AddToBuild(
        "Street", std::make_unique<JsonSceneSource>(content / "Street.json", registry, library));
    engine.Scenes().Load("Street");
    engine.Tick();
    ASSERT_EQ(engine.Scenes().Active().Name(), "Street");

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 300.0f);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    // Hex pairs are divided by 255: 0x33 is 51, giving 0.2, 0x66 gives 0.4 and 0x99 gives 0.6.
    // With no alpha in the data, it becomes 1.
    EXPECT_EQ(camera->backgroundColor, (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_FLOAT_EQ(camera->depth, 2.0f);
    EXPECT_FLOAT_EQ(camera->rect.y, 0.5f);

    const Light* sun = GameObject::Find("Sun")->GetComponent<Light>();
    EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
    EXPECT_FLOAT_EQ(sun->color.g, 0.95f);

    const MeshRenderer* lantern = GameObject::Find("Lantern")->GetComponent<MeshRenderer>();
    EXPECT_EQ(lantern->Kind(), MeshKind::Capsule);
    EXPECT_EQ(lantern->GetMesh(), Mesh::Primitive(MeshKind::Capsule));
    EXPECT_EQ(lantern->SharedMaterial()->GetColor(), (Color{0.5f, 0.25f, 0.1f, 1.0f}));
    EXPECT_EQ(lantern->SharedMaterial()->GetColor("_EmissionColor"),
              (Color{1.0f, 0.8f, 0.0f, 1.0f}));

    const ParticleSystem* dust = GameObject::Find("Dust")->GetComponent<ParticleSystem>();
    EXPECT_EQ(dust->burstCount, 30);
    EXPECT_TRUE(dust->useUnscaledTime);
    EXPECT_TRUE(dust->looping);
    EXPECT_FLOAT_EQ(dust->gravityModifier, 0.2f);
    EXPECT_EQ(dust->startColor, (Color{1.0f, 0.9f, 0.7f, 0.8f}));
    engine.Tick();
    EXPECT_EQ(dust->ParticleCount(), 30u) << "played on awake with the data's burst";
}

}  // namespace
}  // namespace dv
