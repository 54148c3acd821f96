/*
 * Loads whole scenes from JSON and checks the objects that result: their hierarchy, tags, layers,
 * pause modes, poses and component fields. Each test writes one scene, loads it through the shared
 * fixture, which also runs a frame, and then reads the objects back by path. Two of the scenes
 * refer to objects that come later in the file, and the probes record what was already set when
 * they woke.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/sceneio/DerivedProbe.h"
#include "tests/sceneio/FieldProbe.h"
#include "tests/sceneio/SceneDataTest.h"

namespace dv::test {
namespace {

using SceneLoadTest = SceneDataTest;

TEST_F(SceneLoadTest, BuildsNestedObjectsWithTheirTagsLayersFlagsAndPoses) {
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Level1", "tag": "Level", "layer": 3, "pauseMode": "Always",
         "position": [0, 0, 10], "rotation": [0, 90, 0], "scale": [2, 2, 2],
         "children": [
            {"name": "Stop1", "position": [1, 2, 3], "pauseMode": "Pausable"},
            {"name": "Stop2", "active": false, "children": [
                {"name": "Soldier", "tag": "Enemy", "layer": 8,
                 "components": [{"type": "FieldProbe"}]}]}]},
        {"name": "Player", "tag": "Player",
         "components": [{"type": "FieldProbe", "enabled": false}]}]})json");
    ASSERT_TRUE(Load("GamePlay"));

    const auto& roots = engine.Scenes().Active().RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "Level1");
    EXPECT_EQ(roots[1]->Name(), "Player");

    GameObject* level = At("Level1");
    EXPECT_EQ(level->Tag(), "Level");
    EXPECT_EQ(level->Layer(), 3);
    EXPECT_EQ(level->GetPauseMode(), PauseMode::Always);
    const Transform& pose = level->GetTransform();
    EXPECT_EQ(pose.LocalPosition(), Vector3(0, 0, 10));
    EXPECT_EQ(pose.LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(pose.LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(pose.ChildCount(), 2u);

    GameObject* stop1 = At("Level1/Stop1");
    EXPECT_EQ(stop1->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // Level1 is tagged and on layer 3, but a child that names neither gets the defaults and
    // inherits nothing.
    EXPECT_EQ(stop1->Tag(), "Untagged");
    EXPECT_EQ(stop1->Layer(), 0);
    EXPECT_EQ(stop1->GetPauseMode(), PauseMode::Pausable);

    GameObject* soldier = At("Level1/Stop2/Soldier");
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->Tag(), "Enemy");
    EXPECT_EQ(soldier->Layer(), 8);
    EXPECT_EQ(soldier->GetPauseMode(), PauseMode::Inherit);
    EXPECT_FALSE(At("Level1/Stop2")->ActiveSelf());
    // Soldier's own flag is on; it is inactive in the hierarchy because its parent Stop2 is off.
    EXPECT_TRUE(soldier->ActiveSelf());
    EXPECT_FALSE(soldier->ActiveInHierarchy());
    // Asleep under its inactive parent until that is switched on.
    EXPECT_FALSE(soldier->GetComponent<FieldProbe>()->IsAwake());
    // Awake runs within this call, since no frame passes before the check that follows.
    At("Level1/Stop2")->SetActive(true);
    EXPECT_TRUE(soldier->GetComponent<FieldProbe>()->seenInAwake.ran);

    // A disabled behaviour still has its Awake, but is not enabled.
    auto* player = Get<FieldProbe>("Player");
    EXPECT_TRUE(player->seenInAwake.ran);
    EXPECT_FALSE(player->IsEnabled());
}

// Player comes first in the file and refers to objects further down, so its references can be
// resolved only after those objects exist.
TEST_F(SceneLoadTest, ResolvesForwardAndComponentReferencesToTheRightObjects) {
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Player", "components": [{"type": "FieldProbe",
            "target": {"ref": "Level1/Stop2/Soldier"},
            "peer": {"ref": "Level1/Stop2/Soldier", "component": "DerivedProbe"},
            "anchor": {"ref": "Level1/Stop2"},
            "waypoints": [{"ref": "Level1/Stop1"}, {"ref": "Level1/Stop3"}, null]}]},
        {"name": "Level1", "children": [
            {"name": "Stop1"},
            {"name": "Stop2", "children": [
                {"name": "Soldier", "components": [
                    {"type": "FieldProbe"},
                    {"type": "DerivedProbe", "peer": {"ref": "Player"}}]}]}]},
        {"name": "Level1", "children": [{"name": "Stop3"}]}]})json");
    ASSERT_TRUE(Load("GamePlay"));

    auto* player = Get<FieldProbe>("Player");
    GameObject* soldier = At("Level1/Stop2/Soldier");
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(player->target.Get(), soldier);
    // Named by type: the DerivedProbe, not the plain probe that comes first on the object.
    EXPECT_EQ(player->peer.Get(), soldier->GetComponent<DerivedProbe>());
    EXPECT_NE(player->peer.Get(), soldier->GetComponents<FieldProbe>().front());
    EXPECT_EQ(player->anchor.Get(), &At("Level1/Stop2")->GetTransform());

    ASSERT_EQ(player->waypoints.size(), 3u);
    EXPECT_EQ(player->waypoints[0].Get(), At("Level1/Stop1"));
    // A second root of the same name is searched when the first has no such child.
    GameObject* secondLevel = engine.Scenes().Active().RootObjects()[2];
    EXPECT_EQ(player->waypoints[1].Get(),
              &secondLevel->GetTransform().GetChild(0)->GetGameObject());
    // A null in the list keeps its place as an empty reference, which is why the size is three.
    EXPECT_FALSE(player->waypoints[2]);

    // A reference back to an earlier object, typed by the field: the first FieldProbe there.
    EXPECT_EQ(soldier->GetComponent<DerivedProbe>()->peer.Get(), player);
}

TEST_F(SceneLoadTest, AwakeSeesEveryFieldAlreadySet) {
    // Early refers to Late, which the file lists after it, so Late must exist before Early wakes.
    WriteScene("GamePlay", R"json({"objects": [
        {"name": "Early", "components": [{"type": "FieldProbe", "SetNum": 9,
            "target": {"ref": "Late"}, "totalHealth": 40,
            "levels": [{"Title": "Gate"}, {"Title": "Dunes"}]}]},
        {"name": "Late"}]})json");
    ASSERT_TRUE(Load("GamePlay"));

    const FieldProbe::AwakeView& seen = Get<FieldProbe>("Early")->seenInAwake;
    EXPECT_TRUE(seen.ran);
    EXPECT_EQ(seen.SetNum, 9);
    EXPECT_EQ(seen.target, At("Late"));
    // Counts the two entries, Gate and Dunes, that were in the list when Awake ran.
    EXPECT_EQ(seen.levelCount, 2u);
    // Whole numbers such as 40 are exact in a float, so plain equality will do.
    EXPECT_EQ(seen.totalHealth, 40.0f);
}

}  // namespace
}  // namespace dv::test
