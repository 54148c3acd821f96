/*
 * Loads the repository's real content through the same component registrations as the game and
 * checks that it is complete. One test goes through the build list scene by scene in a running
 * engine. The other builds each level prefab alone in a small scene written to a temporary file,
 * without loading that scene, and inspects the objects by name. Both need the engine's and the
 * game's components registered before any scene is built, because the JSON names component types
 * as text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/SceneBuildList.h"
#include "engine/setup/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/FallChecker.h"
#include "game/gameplay/FinishAnimations.h"
#include "game/gameplay/PlayerController.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

// The repository's own content loads with the components the app registers.
TEST(Content, BuildListRegistersTheGameScenesInOrderAndEachLoads) {
    const std::filesystem::path content = std::filesystem::path(DV_SOURCE_DIR) / "content";
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    QX::RegisterGameComponents(registry);
    PrefabLibrary prefabs(content / "prefabs", registry);
    Engine engine;
    std::string error;
    // ERROR is filled by the call and printed only on failure; without a build list nothing below
    // could be checked, so this ends the test.
    ASSERT_TRUE(SceneBuildList::AddTo(engine.Scenes(), content / "scenes" / "build.json", registry,
                                      prefabs, error))
        << error;
    // The consent scene last: the advert facade's LoadUmpScene opens it by name.
    const std::vector<std::string> names = {"Boot", "MainMenu", "GamePlay", "GoogleUmpScene"};
    // Checked before the loop, so a scene added to the list but not to the names here fails too.
    ASSERT_EQ(engine.Scenes().BuildCount(), static_cast<int>(names.size()));
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        const std::string& name = names[static_cast<std::size_t>(index)];
        SCOPED_TRACE(name);
        EXPECT_EQ(engine.Scenes().IndexOf(name), index);
        // A fresh capture for each scene, so a failure prints only the messages of the scene that
        // caused it.
        test::LogCapture log;
        EXPECT_TRUE(engine.Scenes().Load(index));
        // The active scene is looked at only after one tick, which also runs the new scene's first
        // frame.
        engine.Tick();
        EXPECT_EQ(engine.Scenes().Active().Name(), name) << log.All();
        EXPECT_EQ(engine.Scenes().Active().BuildIndex(), index);
        EXPECT_FALSE(engine.Scenes().Active().RootObjects().empty());
    }
}

// The names of the level files in FOLDER ("Level1" for levels/Level1.json).
std::set<std::string> LevelFileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Files with other extensions are passed over, and the extension is compared with its
        // case.
        if (file.path().extension() == ".json") names.insert(file.path().stem().string());
    }
    return names;
}

// A scene file placing only the level NAME and a stand-in of the scene's HUD canvas.
std::filesystem::path WriteSceneAround(const std::string& name) {
    // The level's name is part of the file name, so the levels do not overwrite each other's
    // scene.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("dv-content-" + name + ".json");
    // For Level3 the second object reads {"prefab": "levels/Level3"}, a path relative to the
    // prefab folder without its extension. The temporary stream closes here, so the caller can
    // read the file at once.
    std::ofstream(file)
        << R"({"objects": [{"name": "Canvas", "children": [{"name": "GamePlayPanel"}]},
                                {"prefab": "levels/)"
        << name << R"("}]})";
    return file;
}

// Looks at root objects only and returns null if none has the name; with two of one name, the
// first wins.
GameObject* FindRoot(const Scene& scene, const std::string& name) {
    for (GameObject* root : scene.RootObjects()) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

// Each level reads and changes in a file of its own: every one builds placed alone in a scene
// that holds only the HUD canvas a level's intro may hide ("/Canvas/GamePlayPanel"), and holds
// what a run of it needs.
TEST(Content, EachLevelFileBuildsOnItsOwnWithItsPlaceRailGroupsAndFinish) {
    const std::filesystem::path content = std::filesystem::path(DV_SOURCE_DIR) / "content";
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    QX::RegisterGameComponents(registry);
    PrefabLibrary prefabs(content / "prefabs", registry);
    Engine engine;
    std::set<std::string> expected;
    // The set sorts as text, so Level10 comes between Level1 and Level2. That changes only the
    // order of the loop, as both sides of the comparison are sets.
    for (int number = 1; number <= 10; ++number) expected.insert("Level" + std::to_string(number));
    // Fails for a missing level and for an extra one, so an eleventh level means raising the 10
    // above.
    ASSERT_EQ(LevelFileNames(content / "prefabs" / "levels"), expected);

    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        std::string error;
        const std::filesystem::path sceneFile = WriteSceneAround(name);
        JsonSceneSource source(sceneFile, registry, prefabs);
        Scene scene(name, -1);  // never loaded: nothing wakes
        // Build runs only if Prepare succeeded, and both report through the same ERROR, so the
        // message belongs to the step that failed.
        ASSERT_TRUE(source.Prepare(error) && source.Build(scene, error)) << error;
        std::filesystem::remove(sceneFile);
        GameObject* level = FindRoot(scene, name);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Name(), name);
        const Transform& root = level->GetTransform();

        const Transform* place = root.Find("Place");
        ASSERT_NE(place, nullptr);
        EXPECT_NE(place->Find("GroundCollider"), nullptr) << "the ground it is played on";
        const Transform* player = root.Find("Player");
        ASSERT_NE(player, nullptr);
        const auto* controller = player->GetGameObject().GetComponent<QX::PlayerController>();
        ASSERT_NE(controller, nullptr);
        const Transform* rail = root.Find("Rail");
        ASSERT_NE(rail, nullptr);
        // Equal counts alone would also pass for points of another rail, so the loop below checks
        // the parent of each point as well.
        EXPECT_EQ(controller->playerMovePoints.size(), rail->Children().size())
            << "the player rides every point of its own rail";
        for (const auto& point : controller->playerMovePoints) {
            ASSERT_TRUE(point);
            EXPECT_EQ(point->Parent(), rail);
        }
        const Transform* firstGroup = root.Find("Group0");
        ASSERT_NE(firstGroup, nullptr);
        const auto* gate = firstGroup->GetGameObject().GetComponent<QX::EnemyCountChecker>();
        ASSERT_NE(gate, nullptr);
        // Group0 must carry number 0 in its gate too; the object's name and SetNum are separate
        // values in the file.
        EXPECT_EQ(gate->SetNum, 0);
        EXPECT_FALSE(firstGroup->Children().empty());
        const Transform* finish = root.Find("FinishLine");
        ASSERT_NE(finish, nullptr);
        EXPECT_NE(finish->GetGameObject().GetComponent<QX::FinishAnimations>(), nullptr);
        const Transform* fall = root.Find("FallChecker");
        ASSERT_NE(fall, nullptr);
        EXPECT_NE(fall->GetGameObject().GetComponent<QX::FallChecker>(), nullptr);
        // The scene is a local that the engine's scene list never held, so its objects are
        // destroyed here by hand while both scene and engine still exist.
        engine.DestroySceneObjects(scene);
    }
}

}  // namespace
}  // namespace dv
