#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogSafe.h"
#include "engine/core/Scene.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/ReferenceScope.h"
#include "tests/sceneio/FieldProbe.h"
#include "tests/sceneio/SceneDataTest.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

// A level kept in a file of its own under prefabs/levels/, placed by a scene that also holds
// the HUD. The level's probe points at TARGET; the squad nested in it is SquadPrefab's.
std::string LevelPrefab(const std::string& target) {
    return R"({"name": "Level1",
        "components": [{"type": "FieldProbe", "target": {"ref": ")" +
           target + R"("}}],
        "children": [{"name": "Stop"}, {"prefab": "Squad", "name": "Squad1"}]})";
}

std::string SquadPrefab(const std::string& target) {
    return R"({"name": "Squad", "components": [{"type": "FieldProbe", "target": {"ref": ")" +
           target + R"("}}]})";
}

constexpr const char* kScene = R"({"objects": [
    {"name": "HUD", "children": [{"name": "Bar"}]},
    {"prefab": "levels/Level1", "active": false}]})";

// The same with the level placed active: it is built with the scene.
constexpr const char* kActiveScene = R"({"objects": [
    {"name": "HUD", "children": [{"name": "Bar"}]},
    {"prefab": "levels/Level1"}]})";

class LevelPrefabTest : public SceneDataTest {
protected:
    LevelPrefabTest() { WriteScene("GamePlay", kScene); }

    // Builds the scene with a fresh library (nothing cached across rows); its error, or "".
    std::string Build(Scene& scene) {
        PrefabLibrary prefabs(content.Path() / "prefabs", registry);
        return BuildWith(prefabs, scene);
    }
    std::string BuildWith(PrefabLibrary& prefabs, Scene& scene) {
        JsonSceneSource source(ScenePath("GamePlay"), registry, prefabs);
        std::string error;
        if (source.Prepare(error) && source.Build(scene, error)) return "";
        return error;
    }

    static GameObject* In(const Scene& scene, const std::string& path) {
        return ReferenceScope{&scene, nullptr}.Resolve(path);
    }
};

// A path with a leading '/' starts at the scene's roots from inside a prefab the scene places,
// however deep; a path without it still starts below the prefab's root.
TEST_F(LevelPrefabTest, PathsFromTheSceneRootsReachOutOfAPlacedPrefab) {
    struct Case {
        const char* level;  // the level's reference
        const char* squad;  // the nested squad's reference
        const char* levelSees;
        const char* squadSees;
    };
    const std::vector<Case> cases = {
        {"/HUD/Bar", "/HUD", "HUD/Bar", "HUD"},
        {"Stop", ".", "Level1/Stop", "Level1/Squad1"},
        {".", "/Level1/Stop", "Level1", "Level1/Stop"},
        {"/Level1/Squad1", "/HUD/Bar", "Level1/Squad1", "HUD/Bar"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.level) + " and " + row.squad);
        WritePrefab("levels/Level1", LevelPrefab(row.level));
        WritePrefab("Squad", SquadPrefab(row.squad));
        Scene scene("GamePlay", -1);
        ASSERT_EQ(Build(scene), "");
        GameObject* level = In(scene, "Level1");
        ASSERT_NE(level, nullptr) << "a copy takes its file's name, not its folder";
        EXPECT_FALSE(level->ActiveSelf());
        EXPECT_EQ(level->GetComponent<FieldProbe>()->target.Get(), In(scene, row.levelSees));
        GameObject* squad = In(scene, "Level1/Squad1");
        ASSERT_NE(squad, nullptr);
        EXPECT_EQ(squad->GetComponent<FieldProbe>()->target.Get(), In(scene, row.squadSees));
        engine.DestroySceneObjects(scene);
    }
}

TEST_F(LevelPrefabTest, AMissingOrMisplacedPathFailsSayingWhereItStarts) {
    struct Case {
        const char* target;
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"/HUD/Missing",
         "no object '/HUD/Missing' (a path starting with '/' starts at a root of the scene)"},
        {"/", "no object '/' (a path starting with '/' starts at a root of the scene)"},
        {"//HUD", "no object '//HUD' (a path starting with '/' starts at a root of the scene)"},
        {"HUD/Bar", "no object 'HUD/Bar' (paths start below the prefab root)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.target);
        WritePrefab("levels/Level1", LevelPrefab(row.target));
        WritePrefab("Squad", SquadPrefab("."));
        const std::string message = PrefabPath("levels/Level1") +
                                    ": object 'Level1', field 'FieldProbe.target': " + row.detail;
        // Placed active, the level is built with the scene, whose load fails.
        WriteScene("GamePlay", kActiveScene);
        Scene scene("GamePlay", -1);
        EXPECT_EQ(Build(scene), message);
        EXPECT_TRUE(scene.RootObjects().empty());
        // Placed inactive, it is built on its first activation, which says the same.
        WriteScene("GamePlay", kScene);
        PrefabLibrary prefabs(content.Path() / "prefabs", registry);
        Scene waiting("GamePlay", -1);
        ASSERT_EQ(BuildWith(prefabs, waiting), "");
        GameObject* level = waiting.RootObjects().at(1);
        const LogCapture log;
        level->SetActive(true);
        EXPECT_TRUE(log.Contains(message)) << log.All();
        EXPECT_EQ(level->GetTransform().ChildCount(), 0u);
        engine.DestroySceneObjects(waiting);
    }
}

TEST_F(LevelPrefabTest, APrefabBuiltOnItsOwnHasNoSceneToStartFrom) {
    WritePrefab("Squad", SquadPrefab("/HUD"));
    std::string error;
    EXPECT_EQ(library.Get("Squad", error), nullptr);
    EXPECT_EQ(error, "prefab 'Squad' is broken: " + PrefabPath("Squad") +
                         ": object 'Squad', field 'FieldProbe.target': no object '/HUD' (a path "
                         "starting with '/' needs a scene: this prefab copy is not placed by a "
                         "scene file)");
}

TEST_F(LevelPrefabTest, PrefabNamesMayNameSubfoldersButNeverLeaveTheFolder) {
    WritePrefab("Squad", SquadPrefab("."));
    WritePrefab("levels/Level1", LevelPrefab("."));
    std::string error;
    EXPECT_NE(library.Get("levels/Level1", error), nullptr) << error;
    for (const char* bad : {"../Squad", "levels/../Squad", "/levels/Level1", "levels//Level1",
                            "levels/", ".hidden/Level1", "levels\\Level1"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_EQ(library.Get(bad, error), nullptr);
        EXPECT_EQ(error, "'" + LogSafe(bad) + "' is not a prefab name");
    }
}

}  // namespace
}  // namespace dv::test
