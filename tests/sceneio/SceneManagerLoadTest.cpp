/*
 * Checks scene loading through the scene manager: what a refused load leaves untouched, when an
 * asynchronous load wakes its objects, and how a faulty build list is turned down. The load tests
 * start from a small menu scene, add the next scene's source to the build list by hand and run
 * frames, comparing counts with those taken before. The last test feeds faulty lists to one
 * manager and expects an error naming the fault each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/SceneBuildList.h"
#include "tests/sceneio/FieldProbe.h"
#include "tests/sceneio/SceneDataTest.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using SceneManagerLoadTest = SceneDataTest;

constexpr const char* kMenu = R"json({"objects": [
    {"name": "Menu", "components": [{"type": "FieldProbe", "SetNum": 1}]}]})json";
// Two sound objects with probes, then a fault: the load is refused after they were built.
constexpr const char* kBrokenGamePlay = R"json({"objects": [
    {"name": "Level1", "components": [{"type": "FieldProbe"}]},
    {"name": "Player", "components": [{"type": "FieldProbe"}]},
    {"name": "Soldier", "components": [{"type": "FieldProbe", "target": {"ref": "Nobody"}}]}]})json";

TEST_F(SceneManagerLoadTest, FailedLoadLeavesTheRunningSceneAndItsObjectsAlive) {
    WriteScene("MainMenu", kMenu);
    WriteScene("GamePlay", kBrokenGamePlay);
    ASSERT_TRUE(Load("MainMenu"));
    // Added by hand, since the fixture's Load would run a frame at once and report only whether
    // the scene became active.
    engine.Scenes().AddToBuild(
        "GamePlay", std::make_unique<JsonSceneSource>(ScenePath("GamePlay"), registry, library));
    // A Ref rather than a pointer, so it can tell after the failed loads whether the menu object
    // still lives.
    const Ref<GameObject> menu = At("Menu");
    const std::size_t objectsBefore = engine.ObjectCount();
    const int awakesBefore = FieldProbe::awakeCount;

    LogCapture log;
    // True here does not mean that the scene loads: this file is refused all the same, as the log
    // shows.
    EXPECT_TRUE(engine.Scenes().Load("GamePlay"));
    engine.RunFrames(2);
    const std::shared_ptr<AsyncOperation> async = engine.Scenes().LoadAsync("GamePlay");
    engine.RunFrames(3);

    ASSERT_NE(async, nullptr);
    EXPECT_TRUE(async->Failed());
    // A failed operation reports Failed and stays not done, so waiting on IsDone alone would not
    // end.
    EXPECT_FALSE(async->IsDone());
    EXPECT_EQ(engine.Scenes().Active().Name(), "MainMenu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->ActiveInHierarchy());
    EXPECT_EQ(engine.ObjectCount(), objectsBefore);
    EXPECT_EQ(FieldProbe::awakeCount, awakesBefore);
    EXPECT_TRUE(log.Contains(ScenePath("GamePlay") +
                             ": object 'Soldier', field 'FieldProbe.target': no object 'Nobody'"))
        << log.All();
}

TEST_F(SceneManagerLoadTest, AsyncLoadWakesNothingUntilActivation) {
    WriteScene("MainMenu", kMenu);
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Player", "components": [{"type": "FieldProbe", "SetNum": 3}]}]})json");
    ASSERT_TRUE(Load("MainMenu"));
    engine.Scenes().AddToBuild(
        "GamePlay", std::make_unique<JsonSceneSource>(ScenePath("GamePlay"), registry, library));
    const int awakesBefore = FieldProbe::awakeCount;

    const std::shared_ptr<AsyncOperation> load = engine.Scenes().LoadAsync("GamePlay");
    ASSERT_NE(load, nullptr);
    load->SetAllowSceneActivation(false);
    engine.RunFrames(4);
    // Progress stops at 0.9 while activation is held back; the last step waits for permission.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(FieldProbe::awakeCount, awakesBefore);

    load->SetAllowSceneActivation(true);
    engine.Tick();
    EXPECT_TRUE(load->IsDone());
    ASSERT_EQ(engine.Scenes().Active().Name(), "GamePlay");
    EXPECT_EQ(Get<FieldProbe>("Player")->seenInAwake.SetNum, 3);
}

struct BadList {
    const char* fault;
    const char* text;
    // A part of the expected message, not the whole of it.
    const char* detail;
};

TEST_F(SceneManagerLoadTest, FaultyBuildListAddsNoScene) {
    WriteScene("Boot", R"json({"objects": []})json");
    // The arrays start with the sound name "Boot", so the fault comes after it, and a loader that
    // added names as it went would leave a scene behind.
    const std::vector<BadList> lists = {
        {"missing scene file", R"(["Boot", "Nowhere"])", "scene 'Nowhere' has no file"},
        {"not a list", R"({"Boot": 0})", "expected a list of scene names"},
        {"not a name", R"(["Boot", 1])", "expected a scene name, got 1"},
        {"up a folder", R"(["Boot", "../Boot"])", R"(expected a scene name, got "../Boot")"},
        {"only dots", R"(["Boot", ".."])", R"(expected a scene name, got "..")"},
        {"absolute", R"(["Boot", "/tmp/Boot"])", R"(expected a scene name, got "/tmp/Boot")"},
        {"backslash", R"(["Boot", "..\\Boot"])", R"(expected a scene name, got "..\\Boot")"},
        {"listed twice", R"(["Boot", "Boot"])", "scene 'Boot' is listed twice"},
        {"malformed", R"(["Boot",)", "parse error at line 1"},
    };
    for (const BadList& list : lists) {
        SCOPED_TRACE(list.fault);
        // Each round overwrites the same file and uses the same manager, so the count of 0 also
        // shows that nothing was left by the rounds before.
        Write("scenes/build.json", list.text);
        std::string error;
        EXPECT_FALSE(SceneBuildList::AddTo(engine.Scenes(), content / "scenes/build.json", registry,
                                           library, error));
        EXPECT_NE(error.find(list.detail), std::string::npos) << error;
        EXPECT_NE(error.find("build.json"), std::string::npos) << error;
        EXPECT_EQ(engine.Scenes().BuildCount(), 0);
    }
}

}  // namespace
}  // namespace dv::test
