/*
 * Loads a level into a running engine and drives it frame by frame. The constructor adds the
 * systems; a load then registers a scene source under a name and ticks until the scene has had its
 * chance to start. After that the helpers advance frames, inject taps and look up objects, all on
 * the same engine.
 */
#include "tests/support/LevelFixture.h"

#include <fstream>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace dv::test {

LevelFixture::LevelFixture() : LevelLibraries(std::filesystem::path(DV_SOURCE_DIR) / "content") {
    engine.AddSystem<Input>().SetScreenSize(kScreenWidth, kScreenHeight);
    engine.AddSystem<EventSystem>();
    engine.AddSystem<TweenManager>();
    engine.AddSystem<PhysicsWorld>();
    // These are pointers into the LevelLibraries base, which is built before the engine and
    // destroyed after it.
    engine.AddSystem<AnimationSystem>(&animators, &timelines);
    // The same size as the input screen, so a point from ScreenPointOf can go straight to TapAt.
    engine.AddSystem<RenderSystem>(nullptr, kScreenWidth, kScreenHeight);
    engine.AddSystem<AudioSystem>(std::make_unique<NullDevice>());
}

bool LevelFixture::LoadLevel(const nlohmann::json& scene, std::string* error) {
    const auto file = folder.Path() / "GamePlay.json";
    std::ofstream(file) << scene.dump(2);
    return LoadContentScene("", error);
}

bool LevelFixture::LoadContentScene(std::string_view name, std::string* error) {
    // An empty name stands for the document that LoadLevel has just written to the temporary
    // folder.
    const auto file = name.empty() ? folder.Path() / "GamePlay.json"
                                   : content / "scenes" / (std::string(name) + ".json");
    SceneManager& scenes = engine.Scenes();
    const std::string sceneName = name.empty() ? "GamePlay" : std::string(name);
    // A name already in the build list keeps the source and path it was first given.
    if (scenes.IndexOf(sceneName) < 0) {
        scenes.AddToBuild(sceneName, std::make_unique<JsonSceneSource>(file, registry, prefabs));
    }
    const bool started = scenes.Load(sceneName);
    engine.Tick();
    engine.Tick();
    // Starting the load is not enough: the scene must also be the active one after the two frames.
    const bool loaded = started && scenes.Active().Name() == sceneName;
    if (!loaded && error != nullptr) *error = "the scene did not load (see the log)";
    return loaded;
}

void LevelFixture::AddContentSceneToBuild(std::string_view name) {
    const std::string sceneName(name);
    if (engine.Scenes().IndexOf(sceneName) >= 0) return;
    engine.Scenes().AddToBuild(
        sceneName, std::make_unique<JsonSceneSource>(content / "scenes" / (sceneName + ".json"),
                                                     registry, prefabs));
}

void LevelFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick();
}

void LevelFixture::Seconds(float seconds) {
    // Adding 0.5 before the cut rounds to the nearest frame: 0.33 s gives 19.8 + 0.5 = 20.3, so 20
    // frames.
    Frames(static_cast<int>(seconds * 60.0f + 0.5f));
}

void LevelFixture::TapAt(const Vector2& pixel) {
    Input::Current().PointerDown(pixel);
    Input::Current().PointerUp(pixel);
    engine.Tick();
}

Vector2 LevelFixture::ScreenPointOf(const Vector3& world) {
    // Needs a main camera in the loaded scene. The depth in z is dropped.
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

GameObject* LevelFixture::Named(std::string_view name) {
    for (GameObject* object : GameObject::AllInLoadedScenes(true)) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

}  // namespace dv::test
