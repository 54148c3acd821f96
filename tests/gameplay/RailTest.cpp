/*
 * Tests the player's run along a rail of points, the hits that lose the level, and the weapon
 * chosen from saved data. The rail tests pass one list of points both to Rail, which places them,
 * and to RailRefs, which wires them into the player in the same order. All but the speed test then
 * call MoveForward, wait out its start delay and run frames until followOnPath drops. The weapon
 * tests write SavedData before loading, because the saved choice has to be there when the player
 * is set up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/SavedData.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/RayCaster.h"
#include "game/opponents/EnemyController.h"
#include "tests/gameplay/PlayerLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

class RailTest : public PlayerLevel {
protected:
    Vector3 PlayerPosition() { return Player().GetTransform().Position(); }
    bool IsAt(const std::string& point) {
        return glm::distance(PlayerPosition(), Named(point)->GetTransform().Position()) < 0.01f;
    }
    // Runs frames until the player, once moving, stands still again (at most SECONDS).
    bool RunUntilStopped(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Frames(1);
            // A player that has not set off yet also reads as stopped, so callers first wait out
            // the 0.7 s start or resume delay; without that wait this returns true on the first
            // frame.
            if (!Player().followOnPath) return true;
        }
        return false;
    }
    static json FinishProps() {
        return R"({"name": "Finish",
                   "components": [{"type": "FinishAnimations",
                                   "PS": [{"ref": "Finish/Left"}, {"ref": "Finish/Right"}]}],
                   "children": [
                     {"name": "Left", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
                     {"name": "Right", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}
                   ]})"_json;
    }
};

TEST_F(RailTest, AnEmptyStopHaltsOnArrivalAndResumesSevenTenthsOfASecondLater) {
    const std::vector<json> points = {RailPoint("P0", {0, 0, 2}), RailPoint("P1", {0, 0, 4}, 1),
                                      RailPoint("P2", {0, 0, 8})};
    ASSERT_TRUE(LoadPlayerLevel({Rail(points), Group("Group1", 1)},
                                {{"playerMovePoints", RailRefs(points)}}));

    // The checks at 0.65 s and 0.75 s bracket the delay, leaving 0.05 s on either side of 0.7 s
    // for frame rounding.
    Player().MoveForward();
    Seconds(0.65f);
    EXPECT_FALSE(Player().followOnPath);
    Seconds(0.1f);
    ASSERT_TRUE(Player().followOnPath);

    ASSERT_TRUE(RunUntilStopped(3.0f));
    EXPECT_TRUE(IsAt("P1"));
    EXPECT_EQ(Player().StoppedTrigger, 1);
    EXPECT_FALSE(Player().PlayerAnimator->GetBool("Run"));
    Seconds(0.65f);
    EXPECT_FALSE(Player().followOnPath);
    EXPECT_TRUE(IsAt("P1"));
    Seconds(0.1f);
    EXPECT_TRUE(Player().followOnPath);
    EXPECT_TRUE(Player().PlayerAnimator->GetBool("Run"));
}

TEST_F(RailTest, AStopWithSoldiersStartsThemAndWaitsForTheGroup) {
    const std::vector<json> points = {RailPoint("P0", {0, 0, 1}), RailPoint("P1", {0, 0, 3}, 1),
                                      RailPoint("P2", {0, 0, 6})};
    // The group whose SetNum equals the stopper's index is the one to start; Group2 is there to
    // show that a soldier of another stop stays still.
    ASSERT_TRUE(
        LoadPlayerLevel({Rail(points), Group("Group1", 1, {Soldier("Group1/Near", {0, 0, 12})}),
                         Group("Group2", 2, {Soldier("Group2/Other", {-2, 0, 30})})},
                        {{"playerMovePoints", RailRefs(points)}}));
    Player().MoveForward();
    Seconds(0.7f);
    ASSERT_TRUE(RunUntilStopped(3.0f));
    EXPECT_TRUE(IsAt("P1"));
    EXPECT_TRUE(On<QX::EnemyController>("Near")->Walking);
    EXPECT_FALSE(On<QX::EnemyController>("Other")->Walking);
    // Longer than the 0.7 s after which an empty stop resumes, so a stop that ignored its living
    // soldier would be caught.
    Seconds(1.0f);
    EXPECT_FALSE(Player().followOnPath);
}

TEST_F(RailTest, AStopperOnTheFirstPointIsPassedAndTheRailWrapsToItAfterTheLastPoint) {
    // Nothing stops at P3, so the player runs on to P0, whose stopper counts from the second lap.
    const std::vector<json> points = {RailPoint("P0", {0, 0, 1}, 3), RailPoint("P1", {0, 0, 3}),
                                      RailPoint("P2", {2, 0, 3}), RailPoint("P3", {2, 0, 1})};
    ASSERT_TRUE(
        LoadPlayerLevel({Rail(points), Group("Group3", 3, {Soldier("Group3/S", {0, 0, 9})})},
                        {{"playerMovePoints", RailRefs(points)}}));
    Player().MoveForward();
    Seconds(0.7f);
    ASSERT_TRUE(RunUntilStopped(8.0f));
    EXPECT_TRUE(IsAt("P0"));
    EXPECT_EQ(Player().StoppedTrigger, 3);
    // Position and StoppedTrigger would be the same had the player halted on the first pass. The
    // count tells the two apart: four points on the first lap plus P0 again make 5, as it does not
    // wrap with the rail.
    EXPECT_EQ(Player().playerMovePointsCount, 5);
}

struct StepCase {
    const char* tag;
    float metresPerSecond;  // 50 physics steps
};

TEST_F(RailTest, AJumpPointIsReachedFasterPerPhysicsStep) {
    const StepCase cases[] = {{"Untagged", 5.0f}, {"JumpPoint", 7.5f}};
    for (const StepCase& row : cases) {
        SCOPED_TRACE(row.tag);
        const std::vector<json> points = {RailPoint("P0", {0, 0, 40}, -1, row.tag)};
        // Setting followOnPath in the level skips MoveForward and its delay, so the full second is
        // spent running. The point 40 m off isn't reached at either speed.
        ASSERT_TRUE(LoadPlayerLevel(
            {Rail(points)}, {{"playerMovePoints", RailRefs(points)}, {"followOnPath", true}}));
        const float start = PlayerPosition().z;
        Seconds(1.0f);
        // 5 m over 50 steps is 0.1 m a step and 7.5 m is 0.15 m, so a tolerance of 0.16 m forgives
        // one step more or fewer, yet stays far below the 2.5 m between the cases.
        EXPECT_NEAR(PlayerPosition().z - start, row.metresPerSecond, 0.16f);
    }
}

TEST_F(RailTest, TheStopOnTheLastPointFinishesThroughTheWinAnimation) {
    const std::vector<json> points = {RailPoint("P0", {0, 0, 1}), RailPoint("P1", {0, 0, 2}, 1),
                                      RailPoint("P2", {0, 0, 3}), RailPoint("P3", {0, 0, 4}, 2)};
    ASSERT_TRUE(LoadPlayerLevel({Rail(points), Group("Group1", 1), FinishProps()},
                                {{"playerMovePoints", RailRefs(points)}}));
    Player().MoveForward();
    Seconds(0.7f);
    ASSERT_TRUE(RunUntilStopped(3.0f));
    ASSERT_TRUE(IsAt("P1"));
    // Waits out the resume delay at P1, whose group is empty; otherwise the next call would take
    // the halt at P1 for the one at P3.
    Seconds(0.7f);
    ASSERT_TRUE(RunUntilStopped(3.0f));

    EXPECT_TRUE(IsAt("P3"));
    EXPECT_TRUE(Player().rc->StopThrow);
    EXPECT_TRUE(On<ParticleSystem>("Left")->IsPlaying());
    EXPECT_TRUE(On<ParticleSystem>("Right")->IsPlaying());
    EXPECT_TRUE(Player().PlayerAnimator->GetBool("Win"));
    EXPECT_FALSE(IsActive("WinPanel"));
    // The win animation raises its event within a second and a half; the panel follows 0.5 s on.
    Seconds(2.5f);
    EXPECT_TRUE(IsActive("WinPanel"));
    EXPECT_EQ(Manager().currentGameState, QX::GameState::GameEnd);
    // The 2.5 s are well past the 0.7 s resume delay, so this shows that the last stop does not
    // send the player on as an empty stop does, even though no group has SetNum 2.
    EXPECT_FALSE(Player().followOnPath);
}

TEST_F(RailTest, ThirdHitFellsTheCameraAndLosesTwoTenthsOfASecondLater) {
    ASSERT_TRUE(LoadPlayerLevel({}));
    QX::PlayerController& player = Player();
    GameObject* firstCrack = PlayerPart("Main Camera/ScreenBreak1");
    GameObject* secondCrack = PlayerPart("Main Camera/ScreenBreak2");
    ASSERT_FALSE(firstCrack->ActiveSelf());

    player.TakeDamage();
    EXPECT_TRUE(firstCrack->ActiveSelf());
    EXPECT_FALSE(secondCrack->ActiveSelf());
    player.TakeDamage();
    EXPECT_TRUE(secondCrack->ActiveSelf());
    EXPECT_FALSE(player.camAnimator->GetBool("Fall"));

    player.TakeDamage();
    EXPECT_TRUE(player.camAnimator->GetBool("Fall"));
    Seconds(0.15f);
    EXPECT_FALSE(Manager().isDead);
    Seconds(0.1f);
    EXPECT_TRUE(Manager().isDead);

    player.TakeDamage();
    EXPECT_EQ(player.damageCount, 4);
    // The fall animation brings the camera down to the ground.
    Seconds(1.0f);
    EXPECT_LT(PlayerPart("Main Camera")->GetTransform().LocalPosition().y, 0.5f);
    // The fourth hit loses nothing more: the level was lost once.
    const std::vector<std::string> sent = SentNames("gameanalytics");
    // The 1 s run above exceeds the 0.2 s between a fatal hit and the loss, so a second loss would
    // have been sent by now.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "QX_LVL_Fail1"), 1);
}

struct WeaponCase {
    int specialWeapon;
    int selectedBasic;  // -1: nothing saved
    const char* active;
    const char* projectile;
};

TEST_F(RailTest, TheSavedWeaponIsTheOneActiveAndWiredIntoThePlayer) {
    // The first row relies on no basic choice being saved, and saved values carry over from row to
    // row, so it has to stay first.
    const WeaponCase cases[] = {
        {0, -1, "Knife", "Knife"},    // the starting weapon
        {0, 7, "Dagger", "Knife"},    // 7 modulo 6 basic weapons
        {2, 3, "Degterve", "Round"},  // a special weapon wins over the basic choice
        {4, 0, "RocketLauncher", "Rocket"},
    };
    const char* weapons[] = {"Knife",   "Dagger",         "Hatchet",  "Kunai",
                             "Cleaver", "Bazooka",        "RailGun",  "Degterve",
                             "Vickers", "RocketLauncher", "LauncherX"};
    for (const WeaponCase& row : cases) {
        SCOPED_TRACE(row.active);
        SavedData::SetInt("SpecialWeapon", row.specialWeapon);
        if (row.selectedBasic >= 0) SavedData::SetInt("SelectedBasicItem", row.selectedBasic);
        ASSERT_TRUE(LoadPlayerLevel({}));
        for (const char* weapon : weapons) {
            // Checks both ways: the expected weapon is active and the other ten are not.
            EXPECT_EQ(PlayerPart(std::string("Main Camera/Hand/") + weapon)->ActiveSelf(),
                      std::string(weapon) == row.active)
                << weapon;
        }
        QX::PlayerController& player = Player();
        ASSERT_NE(player.KnifeTemplate, nullptr);
        EXPECT_EQ(player.KnifeTemplate->Name(), row.projectile);
        ASSERT_TRUE(player.DummyKnife);
        EXPECT_TRUE(player.DummyKnife->GetTransform().IsChildOf(
            PlayerPart(std::string("Main Camera/Hand/") + row.active)->GetTransform()));
        // Addresses are compared, so the animator has to sit on the active weapon object itself,
        // not on a parent or child.
        EXPECT_EQ(&player.PlayerAnimator->GetGameObject(),
                  PlayerPart(std::string("Main Camera/Hand/") + row.active));
    }
}

TEST_F(RailTest, ASpecialWeaponLeavesTheBasicOnesAsTheyAreAndTheBossTrapArmsTheBazooka) {
    SavedData::SetInt("SpecialWeapon", 1);
    ASSERT_TRUE(LoadPlayerLevel({}));
    GameObject* kunai = PlayerPart("Main Camera/Hand/Kunai");
    // Switched on by hand as a marker: with a special weapon saved, SetWeapon must not touch the
    // basic ones, while SetRocketLauncher below turns this one off and leaves the special one on.
    kunai->SetActive(true);
    Player().SetWeapon();
    EXPECT_TRUE(kunai->ActiveSelf());
    EXPECT_TRUE(PlayerPart("Main Camera/Hand/RailGun")->ActiveSelf());

    Player().SetRocketLauncher();
    EXPECT_FALSE(kunai->ActiveSelf());
    EXPECT_TRUE(PlayerPart("Main Camera/Hand/Bazooka")->ActiveSelf());
    EXPECT_TRUE(PlayerPart("Main Camera/Hand/RailGun")->ActiveSelf());
    EXPECT_EQ(Player().KnifeTemplate->Name(), "Rocket");
}

}  // namespace
}  // namespace dv::test
