/*
 * Loads a droid in front of the player, runs simulated time and checks its growth, its approach,
 * its strikes and its death. InitEnemyPos comes first wherever a test expects it to fly or strike,
 * and hits come either from real throws or from calling KillDroid directly.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/DroidController.h"
#include "game/opponents/EnemyFillBar.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

class DroidTest : public OpponentLevel {
protected:
    // Looked up by name at each call, so a level holding an object called Droid must be loaded
    // first.
    static QX::DroidController& Droid() { return *On<QX::DroidController>("Droid"); }
    static Quaternion Blades() {
        return At("Droid/Arm1/Propeller1")->GetTransform().LocalRotation();
    }
};

TEST_F(DroidTest, InRangeItGrowsAndDamagesThePlayerEveryTwoSeconds) {
    // Two metres in front of the camera: already inside its attack distance of 3.
    LoadWith({Unit("Droid", "Droid", {0.0f, 2.5f, 2.0f})});
    EXPECT_FLOAT_EQ(Droid().GetTransform().LocalScale().x, 0.3f);
    Droid().InitEnemyPos();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Droid().GetTransform().LocalScale().x, 1.0f);
    // Strikes on the step after 2 s and after 4 s of steps in range.
    Seconds(1.5f);
    // 0.5 + 1.5 = 2 s have passed and the strike is due on the next step. The same edge is checked
    // again at 4 s.
    EXPECT_EQ(Player().damageCount, 0);
    Seconds(0.1f);
    EXPECT_EQ(Player().damageCount, 1);
    Seconds(1.9f);
    EXPECT_EQ(Player().damageCount, 1);
    Seconds(0.1f);
    EXPECT_EQ(Player().damageCount, 2);
    Seconds(0.9f);
    EXPECT_EQ(Player().damageCount, 2);
}

TEST_F(DroidTest, FlyingInItStopsAtItsAttackDistance) {
    LoadWith(
        {Unit("Droid", "Droid", {0.0f, 2.5f, 8.0f}, {{"DroidController", {{"EnemySpeed", 4.0}}}})});
    Droid().InitEnemyPos();
    Seconds(0.5f);
    EXPECT_NEAR(Droid().GetTransform().Position().z, 6.0f, 0.1f);
    // At 4 m/s it covers the 5 m from 8 to 3 in 1.25 s, then waits. Only 1.25 s of the 2.5 s are
    // spent in range, too few for a strike.
    Seconds(2.0f);
    EXPECT_NEAR(Droid().GetTransform().Position().z, 3.0f, 0.1f);
    EXPECT_EQ(Player().damageCount, 0);
}

TEST_F(DroidTest, TheFourthHitKillsItAndItTumblesDown) {
    LoadWith({Unit("Droid", "Droid", {0.0f, 2.5f, 8.0f})});
    const Quaternion spinning = Blades();
    Frames(3);
    EXPECT_NE(Blades(), spinning) << "propellers spin while it lives";
    // Three hits leave 25 health, so the droid must still fly. The fourth takes the rest.
    for (int hit = 1; hit <= 3; ++hit) ThrowAt("Droid");
    EXPECT_FLOAT_EQ(Droid().totalHealth, 25.0f);
    EXPECT_FALSE(Droid().DeathEffectPlayed);
    EXPECT_FALSE(Droid().RB->UseGravity());
    ThrowAt("Droid");
    EXPECT_LE(Droid().totalHealth, 0.0f);
    EXPECT_TRUE(Droid().DeathEffectPlayed);
    EXPECT_TRUE(Droid().DeathParticleSystem->IsPlaying());
    EXPECT_TRUE(Droid().RB->UseGravity());
    EXPECT_EQ(QX::EnemyFillBar::instance->count, 1);
    EXPECT_TRUE(On<QX::EnemyCountChecker>("Group0")->Droids.empty());
    // Taken after the death, so an equal value two seconds later shows that the propellers stand
    // still.
    const Quaternion stopped = Blades();
    Seconds(2.0f);
    EXPECT_EQ(Blades(), stopped);
    EXPECT_LT(Droid().GetTransform().Position().y, 0.5f) << "down on the ground";
    EXPECT_EQ(Droid().bodyMesh->GetMaterial().GetColor(), (Color{0.2f, 0.2f, 0.2f, 1.0f}));
}

TEST_F(DroidTest, ADeadDroidNoLongerStrikes) {
    LoadWith({Unit("Droid", "Droid", {0.0f, 2.5f, 2.0f})});
    Droid().InitEnemyPos();
    // Killed halfway to its first strike. The 3 s that follow run well past the moment it was due.
    Seconds(1.0f);
    Droid().totalHealth = 0.0f;
    Droid().KillDroid(Droid().GetTransform().Position());
    Seconds(3.0f);
    EXPECT_EQ(Player().damageCount, 0);
    EXPECT_FALSE(Droid().Walking);
}

}  // namespace
}  // namespace dv::test
