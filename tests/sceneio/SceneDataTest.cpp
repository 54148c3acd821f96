/*
 * Gives scene tests a temporary content folder, a filled component registry and an engine to run.
 * Tests write JSON files first, then load a scene by name and look its objects up by path. Load
 * goes through the scene manager, while BuildError builds a scene apart from it to get at the
 * message.
 */
#include "tests/sceneio/SceneDataTest.h"

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/ReferenceScope.h"
#include "engine/setup/EngineComponents.h"
#include "tests/sceneio/DerivedProbe.h"
#include "tests/sceneio/FieldProbe.h"

namespace dv::test {

SceneDataTest::SceneDataTest() {
    RegisterEngineComponents(registry);
    registry.Register<FieldProbe>("FieldProbe");
    registry.Register<DerivedProbe>("DerivedProbe");
    // The counter is static and outlives a test, so each one starts it from zero.
    FieldProbe::awakeCount = 0;
    std::filesystem::create_directories(content.Path() / "scenes");
    std::filesystem::create_directories(content.Path() / "prefabs");
}

void SceneDataTest::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = content.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is written out
    // before anyone reads it.
    std::ofstream(path, std::ios::binary) << text;
}

void SceneDataTest::WriteScene(const std::string& name, const std::string& text) const {
    Write("scenes/" + name + ".json", text);
}

void SceneDataTest::WritePrefab(const std::string& name, const std::string& text) const {
    Write("prefabs/" + name + ".json", text);
}

std::string SceneDataTest::ScenePath(const std::string& name) const {
    return (content.Path() / "scenes" / (name + ".json")).string();
}

std::string SceneDataTest::PrefabPath(const std::string& name) const {
    return (content.Path() / "prefabs" / (name + ".json")).string();
}

bool SceneDataTest::Load(const std::string& name) {
    SceneManager& scenes = engine.Scenes();
    if (scenes.IndexOf(name) < 0) {
        scenes.AddToBuild(name,
                          std::make_unique<JsonSceneSource>(ScenePath(name), registry, library));
    }
    scenes.Load(name);
    engine.Tick();
    return scenes.Active().Name() == name;
}

std::string SceneDataTest::BuildError(const std::string& name) {
    JsonSceneSource source(ScenePath(name), registry, library);
    Scene scene(name, -1);
    std::string error;
    // Build runs only once Prepare has succeeded, and error holds the message of whichever step
    // failed.
    if (source.Prepare(error) && source.Build(scene, error)) {
        // The scene is local to this function, so the objects built into it are destroyed before
        // it goes.
        engine.DestroySceneObjects(scene);
        return "";
    }
    return error;
}

GameObject* SceneDataTest::At(std::string_view path) {
    return ReferenceScope{&engine.Scenes().Active(), nullptr}.Resolve(path);
}

}  // namespace dv::test
