/*
 * Checks what a thrown projectile does once it lands: damage, knock, shot counters, kill bar, slow
 * motion, blast and the release of the run. Most tests throw straight at a chosen part and look at
 * the state after landing, while the last one goes through a real tap on the screen. The counters
 * and the kill bar live in shared instances that come with the loaded level, so a level must be
 * loaded before they are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/MoveToObject.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "game/profile/Controller.h"
#include "tests/gameplay/PlayerLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;
using QX::EnemyController;

// The helpers find soldiers by the last part of their path, so "Group0/S" is looked up as "S".
// Names must therefore be unique across the groups of a level, and they must exist, as the results
// are dereferenced unchecked.
class ShotTest : public PlayerLevel {
protected:
    static GameObject& Part(const std::string& soldier, const std::string& part) {
        return Named(soldier)->GetTransform().Find(part)->GetGameObject();
    }
    static float Health(const std::string& soldier) {
        return On<EnemyController>(soldier)->totalHealth;
    }
    // The upward speed a knock gave PART (1 kg, no gravity): its impact.
    static float Knock(const std::string& soldier, const std::string& part) {
        return Part(soldier, part).GetComponent<Rigidbody>()->Velocity().y;
    }
    // The bar has to be part of the level whenever a test reads the kill count, since that count
    // is reached through the bar's own instance pointer.
    static json KillBar() {
        return R"({"name": "KillBar", "components": [{"type": "EnemyFillBar"}]})"_json;
    }
};

struct HitCase {
    const char* part;
    int damageLevel;
    float healthAfter;
    float impact;
    int headshots;
};

TEST_F(ShotTest, AHitLowersHealthByItsPartAndDamageLevelAndKnocksByWhetherItKilled) {
    // Damage is 100 for the head and 40 for the body, raised by a tenth for each level above the
    // first: 40 x 1.2 = 48 leaves 52. Health is not clamped, so the stronger head shot ends at
    // -10. The knock is 150 if the hit killed and 50 if not.
    const HitCase cases[] = {
        {"Head", 1, 0.0f, 150.0f, 1},    // 100 - 100: dead
        {"Body", 1, 60.0f, 50.0f, 0},    // 100 - 40
        {"Body", 3, 52.0f, 50.0f, 0},    // 100 - 40 x 1.2
        {"Head", 2, -10.0f, 150.0f, 1},  // 100 - 100 x 1.1
    };
    for (const HitCase& row : cases) {
        SCOPED_TRACE(std::string(row.part) + " at damage level " + std::to_string(row.damageLevel));
        // The damage level sits in the profile's controller, outside the level, so it is set
        // before loading and again for each row; otherwise the previous row's value would still
        // apply.
        QX::Controller::Instance->SetDamagelvl(row.damageLevel);
        ASSERT_TRUE(LoadPlayerLevel({Group("Group0", 0, {Soldier("Group0/S", {0, 0, 6})})}));
        ASSERT_TRUE(ThrowAndLand(Part("S", row.part)));
        Frames(2);
        EXPECT_NEAR(Health("S"), row.healthAfter, 1e-3f);
        EXPECT_NEAR(Knock("S", row.part), row.impact, 3.0f);
        EXPECT_EQ(Manager().NumberOfShotsFired, 1);
        EXPECT_EQ(Manager().NumberOfShotsHit, 1);
        EXPECT_EQ(Manager().NumberOfHeadShotsHit, row.headshots);
        // The projectile sticks in the part it hit.
        EXPECT_EQ(Object::FindObjectOfType<QX::MoveToObject>()->GetTransform().Parent(),
                  &Part("S", row.part).GetTransform());
    }
}

// A dead soldier still takes knocks and still counts as a shot that hit, but loses no more health
// and is not killed twice. The second soldier stays alive, so the group is not emptied by the
// first throw.
TEST_F(ShotTest, ASecondProjectileOnADeadSoldierOnlyKnocksItAgain) {
    ASSERT_TRUE(LoadPlayerLevel(
        {KillBar(),
         Group("Group0", 0, {Soldier("Group0/S", {0, 0, 6}), Soldier("Group0/T", {3, 0, 9})})}));
    ASSERT_TRUE(ThrowAndLand(Part("S", "Head")));
    ASSERT_FLOAT_EQ(Health("S"), 0.0f);
    ASSERT_EQ(QX::EnemyFillBar::instance->count, 1);

    ASSERT_TRUE(ThrowAndLand(Part("S", "Body")));
    Frames(2);
    EXPECT_FLOAT_EQ(Health("S"), 0.0f);
    // A body hit on a living soldier would knock with 50. The soldier is already dead, so the
    // lethal 150 applies even though this hit took no health.
    EXPECT_NEAR(Knock("S", "Body"), 150.0f, 3.0f);
    EXPECT_EQ(QX::EnemyFillBar::instance->count, 1);
    EXPECT_EQ(Manager().NumberOfShotsHit, 2);
    EXPECT_EQ(Manager().NumberOfHeadShotsHit, 1);
}

TEST_F(ShotTest, OnlyTheLastSoldierOfTheCurrentStopsGroupResumesTheRun) {
    const std::vector<json> points = {RailPoint("P0", {0, 0, 4})};
    ASSERT_TRUE(LoadPlayerLevel({Rail(points), Group("Group0", 0, {Soldier("Group0/A", {1, 0, 6})}),
                                 Group("Group1", 1, {Soldier("Group1/B", {-1, 0, 6})})},
                                {{"playerMovePoints", RailRefs(points)}}));
    // B belongs to group 1 while the player stands at the stop of group 0. His death empties his
    // own group, but the full second that follows, longer than the release delay, must not start
    // the run.
    ASSERT_TRUE(ThrowAndLand(Part("B", "Head")));
    EXPECT_TRUE(On<QX::EnemyCountChecker>("Group1")->Enemies.empty());
    Seconds(1.0f);
    EXPECT_FALSE(Player().followOnPath);

    ASSERT_TRUE(ThrowAndLand(Part("A", "Head")));
    // 0.7 s of game time, of which the kill's slow motion stretches the first few hundredths.
    Seconds(0.6f);
    // The slowed 0.2 s yield 0.07 s of game time, so 0.6 real seconds make about 0.47 and the 0.7
    // s are not over. With 0.3 s more it is about 0.77 and the run is released.
    EXPECT_FALSE(Player().followOnPath);
    Seconds(0.3f);
    EXPECT_TRUE(Player().followOnPath);
}

TEST_F(ShotTest, AKillSlowsTimeForTwoTenthsOfARealSecondButNotThroughAPause) {
    ASSERT_TRUE(
        LoadPlayerLevel({Group("Group0", 0,
                               {Soldier("Group0/A", {1, 0, 6}), Soldier("Group0/B", {-1, 0, 6}),
                                Soldier("Group0/C", {-2, 0, 8})})}));
    ASSERT_TRUE(ThrowAndLand(Part("A", "Head")));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.35f);
    // The two waits bracket the end of the slow motion: 0.15 s is still inside the 0.2 real
    // seconds, 0.25 s is past them.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.35f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);

    ASSERT_TRUE(ThrowAndLand(Part("B", "Head")));
    Manager().pauseGame();
    // The pause's interstitial plays over the paused level and holds it meanwhile.
    ASSERT_TRUE(WatchAdvertToTheEnd());
    Seconds(0.5f);
    // Half a second is longer than the slow motion lasts, yet the scale must not return to 1 while
    // the game is paused.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.35f);
    Manager().ResumeGame();
    // Two frames are about 0.03 s, too short for a fresh 0.2 s, so the time spent in the pause has
    // counted and just the reset had to wait for the resume.
    Frames(2);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);

    ASSERT_TRUE(ThrowAndLand(Part("C", "Head")));
    // Switching the player off in the middle of the slow motion must give back normal speed at
    // once. No frame runs in between, so the reset cannot be left to a later update.
    Player().GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ShotTest, AnExplosiveBarrelKillsAndBreaksWhatIsWithinSevenMetres) {
    const json barrel = R"({
        "name": "PowderKeg", "tag": "Explosive", "position": [0, 0.6, 8],
        "components": [
          {"type": "BoxCollider", "size": [0.6, 1.2, 0.6]},
          {"type": "MeshRenderer", "mesh": "Cylinder", "color": "#C0392B"},
          {"type": "BreakEffect", "breakEffect": {"ref": "PowderKeg/Burst"}}],
        "children": [{"name": "Burst", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]
    })"_json;
    const json crate = R"({
        "name": "Crate", "tag": "Box", "position": [2, 0.5, 8],
        "components": [{"type": "BoxCollider"},
                       {"type": "breakableObject", "currentObject": {"ref": "Crate/Whole"}}],
        "children": [{"name": "Whole",
                      "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#A0522D"}]}]
    })"_json;
    // Measured along x from the barrel, Near stands 6.2 away and Far 7.8, one on each side of the
    // 7 metre limit. Far is in a group of his own, so Near's death alone empties group 0.
    ASSERT_TRUE(
        LoadPlayerLevel({barrel, crate, Group("Group0", 0, {Soldier("Group0/Near", {6.2f, 0, 8})}),
                         Group("Group5", 5, {Soldier("Group5/Far", {-7.8f, 0, 8})})}));
    ASSERT_TRUE(ThrowAndLand(*Named("PowderKeg")));

    EXPECT_FLOAT_EQ(Health("Near"), 0.0f);
    EXPECT_TRUE(On<QX::EnemyCountChecker>("Group0")->Enemies.empty());
    EXPECT_FLOAT_EQ(Health("Far"), 100.0f);
    EXPECT_FALSE(Named("Whole")->ActiveSelf());
    EXPECT_TRUE(On<ParticleSystem>("Burst")->IsPlaying());
    EXPECT_FALSE(On<Collider>("PowderKeg")->IsEnabled());
    const Color burnt = On<MeshRenderer>("PowderKeg")->GetMaterial().GetColor();
    EXPECT_FLOAT_EQ(burnt.r + burnt.g + burnt.b, 0.0f);
    // The blast kills a soldier and breaks the crate, but the throw counts as one hit: the
    // barrel's.
    EXPECT_EQ(Manager().NumberOfShotsHit, 1);
}

struct TapCase {
    const char* what;
    Vector3 aim;
    int shotsFired;
    int shotsHit;
    float soldierHealth;
    const char* markerTag;  // the aim marker that holds the projectile, if any
    bool meshShown;         // the projectile can still be seen where it stopped
};

TEST_F(ShotTest, ATapCastsTheRayThrowsAtWhatItHitAndTheArrivalResolvesIt) {
    // A full-screen fire control, as the HUD has, calling the caster on the player.
    const json fireControl = R"({
        "name": "FireCanvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 10}],
        "children": [{"name": "Fire", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": [1, 1, 1, 0]},
          {"type": "Button", "onClick": [{"target": {"ref": "Player"}, "method": "OnShoot"}]}]}]
    })"_json;
    const json ground = R"({"name": "Ground", "position": [0, -0.5, 10],
                            "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})"_json;
    const json boss = R"({"name": "Gunship", "tag": "Boss", "position": [-2, 4, 12], "components": [
                            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                            {"type": "BoxCollider", "size": [2, 1, 2]},
                            {"type": "MeshRenderer", "mesh": "Box", "color": "#556B2F"}]})"_json;
    // The soldier's row is a body hit, 100 - 40 = 60. Ground and boss are thrown at but not
    // counted as hits, and the sky gives the ray nothing to strike, so no projectile is made. The
    // boss is aimed at on its near face: centre z 12 less half its depth of 2.
    const TapCase cases[] = {
        {"soldier", {0, 1, 6}, 1, 1, 60.0f, nullptr, true},
        {"ground", {1, 0, 4}, 1, 0, 100.0f, "DummyPoint", true},
        {"boss", {-2, 4, 11}, 1, 0, 100.0f, "BossDummyPoint", false},
        {"sky", {0, 8, 20}, 0, 0, 100.0f, nullptr, true},
    };
    for (const TapCase& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(LoadPlayerLevel(
            {fireControl, ground, boss, Group("Group0", 0, {Soldier("Group0/S", {0, 0, 6})})}));
        // The world point is projected to the screen first, so the ray cast from the tap runs back
        // through that same point.
        TapAt(ScreenPointOf(row.aim));
        Seconds(1.0f);

        EXPECT_TRUE(Player().isShotFirstTime);
        EXPECT_EQ(Manager().NumberOfShotsFired, row.shotsFired);
        EXPECT_EQ(Manager().NumberOfShotsHit, row.shotsHit);
        EXPECT_FLOAT_EQ(Health("S"), row.soldierHealth);
        // The boss itself is never struck by a tapped shot: it is neither burnt nor knocked down.
        const Color hull = On<MeshRenderer>("Gunship")->GetMaterial().GetColor();
        EXPECT_GT(hull.r + hull.g + hull.b, 0.0f);
        EXPECT_TRUE(On<Rigidbody>("Gunship")->IsKinematic());
        EXPECT_FALSE(On<Rigidbody>("Gunship")->UseGravity());
        const auto* projectile = Object::FindObjectOfType<QX::MoveToObject>();
        ASSERT_EQ(projectile != nullptr, row.shotsFired == 1);
        // The sky row ends here, having no projectile to examine. The assertion above has already
        // tied its absence to the shot count.
        if (projectile == nullptr) continue;
        EXPECT_FALSE(projectile->Throw);
        EXPECT_EQ(projectile->mesh->IsEnabled(), row.meshShown);
        // A projectile that hit the soldier is not held by an aim marker, so that row has no
        // marker position to compare.
        if (row.markerTag == nullptr) continue;
        GameObject* marker = GameObject::FindWithTag(row.markerTag);
        ASSERT_NE(marker, nullptr);
        EXPECT_LT(
            glm::distance(projectile->GetTransform().Position(), marker->GetTransform().Position()),
            0.45f);
    }
}

}  // namespace
}  // namespace dv::test
