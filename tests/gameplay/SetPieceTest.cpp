#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "tests/gameplay/PlayerLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;
using QX::EnemyController;

class SetPieceTest : public PlayerLevel {};

struct FallCase {
    const char* name;
    bool shotFirst;
    int killsCounted;
};

// A pit trigger below the ground: soldiers dropped into it die there, counted once.
TEST_F(SetPieceTest, ASoldierFallingIntoThePitDiesAndOnlyALivingOneIsCounted) {
    const FallCase cases[] = {{"alive", false, 1}, {"shot dead before", true, 1}};
    const json pit = R"({"name": "Pit", "position": [0, -20, 6],
                         "components": [{"type": "BoxCollider", "size": [20, 4, 20], "isTrigger": true},
                                        {"type": "FallChecker"}]})"_json;
    const json bar = R"({"name": "KillBar", "components": [{"type": "EnemyFillBar"}]})"_json;
    for (const FallCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<json> points = {RailPoint("P0", {0, 0, 4})};
        ASSERT_TRUE(LoadPlayerLevel(
            {pit, bar, Rail(points), Group("Group0", 0, {Soldier("Group0/S", {0, 0, 6})})},
            {{"playerMovePoints", RailRefs(points)}}));
        GameObject& soldier = *Named("S");
        if (row.shotFirst) {
            ASSERT_TRUE(ThrowAndLand(soldier.GetTransform().Find("Head")->GetGameObject()));
            ASSERT_GT(RunUntil([] { return Player().followOnPath; }, 1.5f), 0.0f);
            Player().followOnPath = false;
        }
        for (const char* part : {"Body", "Head"}) {
            Transform& limb = *soldier.GetTransform().Find(part);
            limb.GetComponent<Rigidbody>()->MovePosition(limb.Position() - Vector3(0, 21, 0));
        }
        Frames(3);
        EXPECT_FLOAT_EQ(On<EnemyController>("S")->totalHealth, 0.0f);
        EXPECT_EQ(QX::EnemyFillBar::instance->count, row.killsCounted);
        // 0.7 s of game time, the first 0.2 real seconds of it slowed by the kill.
        Seconds(0.6f);
        EXPECT_FALSE(Player().followOnPath);
        Seconds(0.4f);
        EXPECT_EQ(Player().followOnPath, !row.shotFirst);
    }
}

TEST_F(SetPieceTest, TheLastHelicopterTriggerArmsTheLauncherAndItsAutoShotBringsTheBossDown) {
    const json heli = R"({"name": "Heli", "tag": "Boss", "position": [10, 6, 20],
                          "components": [{"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                                         {"type": "BoxCollider", "size": [2, 1.5, 4]},
                                         {"type": "MeshRenderer", "mesh": "Box", "color": "#556B2F"}]})"_json;
    const json trigger = R"({"name": "HeliTrigger", "position": [0, 1, 2.5],
        "components": [{"type": "BoxCollider", "size": [4, 4, 1], "isTrigger": true},
                       {"type": "MoveHeliCopterOnTrigger", "heli": {"ref": "Heli"},
                        "heliStartPoint": {"ref": "HeliPath/Start"}, "heliMidPoint": {"ref": "HeliPath/Mid"},
                        "heliEndPoint": {"ref": "HeliPath/End"}, "isLastPoint": true}]})"_json;
    const json path = R"({"name": "HeliPath", "children": [
        {"name": "Start", "position": [12, 6, 22]}, {"name": "Mid", "position": [0, 5, 15]},
        {"name": "End", "position": [-12, 6, 22]}]})"_json;
    const std::vector<json> points = {RailPoint("P0", {0, 0, 4}), RailPoint("P1", {0, 0, 5})};
    ASSERT_TRUE(LoadPlayerLevel({heli, trigger, path, Rail(points)},
                                {{"playerMovePoints", RailRefs(points)}}));
    Player().MoveForward();
    ASSERT_GT(RunUntil([] { return PlayerPart("Main Camera/Hand/Bazooka")->ActiveSelf(); }, 2.0f),
              0.0f);
    EXPECT_FALSE(PlayerPart("Main Camera/Hand/Knife")->ActiveSelf());
    ASSERT_NE(Player().KnifeTemplate, nullptr);
    EXPECT_EQ(Player().KnifeTemplate->Name(), "Rocket");

    // Three seconds to the mid point, where the player throws at the helicopter.
    const float flyIn = RunUntil([] { return Manager().NumberOfShotsFired == 1; }, 4.0f);
    EXPECT_NEAR(flyIn, 3.0f, 0.1f);
    auto* body = Named("Heli")->GetComponent<Rigidbody>();
    ASSERT_GT(RunUntil([body] { return !body->IsKinematic(); }, 2.0f), 0.0f);
    EXPECT_TRUE(body->UseGravity());
    const Color burnt = On<MeshRenderer>("Heli")->GetMaterial().GetColor();
    EXPECT_FLOAT_EQ(burnt.r + burnt.g + burnt.b, 0.0f);
    EXPECT_EQ(Manager().NumberOfShotsHit, 1);

    // The finish follows one real second after the hit, the win panel after the win animation.
    const float finish = RunUntil([] { return Player().PlayerAnimator->GetBool("Win"); }, 2.0f);
    EXPECT_NEAR(finish, 1.0f, 0.05f);
    EXPECT_GT(RunUntil([] { return IsActive("WinPanel"); }, 3.0f), 0.0f);
}

}  // namespace
}  // namespace dv::test
