#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "game/opponents/MoveBullet.h"
#include "game/opponents/RagdollHelper.h"
#include "game/opponents/RefugeeController.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

class ShooterTest : public OpponentLevel {
protected:
    void LoadShooter() {
        LoadWith({Unit("Shooter", "Shooter", {1.0f, 0.0f, 10.0f}),
                  Unit("Hostage", "Hostage", {-1.0f, 0.0f, 10.0f})});
    }
    static QX::EnemyCountChecker& Group() { return *On<QX::EnemyCountChecker>("Group0"); }
    // Every shot the group's soldiers fired so far, in flight or not.
    static std::size_t Shots() { return Group().bullets.size(); }
    static QX::MoveBullet* Bullet(std::size_t index) {
        const auto& bullet = Group().bullets.at(index);
        return bullet ? bullet->GetComponent<QX::MoveBullet>() : nullptr;
    }
    bool WaitForShots(std::size_t count, float seconds) {
        return RunUntil([count] { return Shots() >= count; }, seconds);
    }
};

TEST_F(ShooterTest, ABulletShotBackKillsItsShooterAndCountsOnce) {
    LoadShooter();
    QX::EnemyController& shooter = Soldier("Shooter");
    shooter.InitEnemyPos();
    ASSERT_TRUE(WaitForShots(1, 1.0f));
    Frames(6);
    QX::MoveBullet* bullet = Bullet(0);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->targetPos, Vector3(0.0f, 2.52f, 0.0f));
    EXPECT_EQ(bullet->revTarget.Get(), &shooter.ragdolls[10]->GetGameObject());

    ThrowAt(bullet->GetGameObject());  // flies back from wherever it has got to
    ASSERT_TRUE(RunUntil([&shooter] { return shooter.totalHealth <= 0.0f; }, 1.0f));
    EXPECT_EQ(Player().damageCount, 0) << "the bullet never reached the player";
    EXPECT_TRUE(shooter.DeathEffectPlayed);
    EXPECT_FALSE(shooter.ragdolls[0]->IsKinematic());
    EXPECT_EQ(QX::EnemyFillBar::instance->count, 1);
    EXPECT_TRUE(Group().Enemies.empty());
    // The group at the player's stop is cleared: the hostage cheers, the run resumes 0.7 s on
    // (of game time, slowed by the kill's slow motion).
    auto* hostage = On<QX::RefugeeController>("Hostage");
    EXPECT_TRUE(hostage->HappyParticleSystem->IsPlaying());
    EXPECT_FALSE(hostage->DialoguePanel->ActiveSelf());
    EXPECT_FALSE(Player().followOnPath);
    EXPECT_TRUE(RunUntil([] { return Player().followOnPath; }, 3.0f));

    // Later steps and a shot at the body do not count it again.
    ThrowAt("Shooter/Hips/Spine");
    Seconds(1.0f);
    EXPECT_EQ(QX::EnemyFillBar::instance->count, 1);
}

TEST_F(ShooterTest, ABulletThatReachesThePlayerIsFatal) {
    LoadShooter();
    Soldier("Shooter").InitEnemyPos();
    ASSERT_TRUE(WaitForShots(1, 1.0f));
    ASSERT_EQ(Player().damageCount, 0);
    ASSERT_TRUE(RunUntil([] { return !Group().bullets[0]; }, 3.0f));
    EXPECT_EQ(Player().damageCount, 3) << "the third, fatal damage step";
}

struct ArrivalCase {
    float distance;
    bool arrives;
};

class BulletArrivalTest : public ShooterTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(BulletArrivalTest, ArrivesWithinOneMetre) {
    LoadShooter();
    const Vector3 aim{0.0f, 2.52f, 0.0f};
    GameObject* object = Soldier("Shooter").Bullet->Instantiate(
        aim + Vector3(0.0f, 0.0f, GetParam().distance), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    Ref<QX::MoveBullet> bullet = object->GetComponent<QX::MoveBullet>();
    bullet->targetPos = aim;
    bullet->move = true;
    Frames(1);
    // An arriving bullet is destroyed at the end of its frame: only a Ref may look at it now.
    EXPECT_EQ(static_cast<bool>(bullet), !GetParam().arrives);
    EXPECT_EQ(Player().damageCount, GetParam().arrives ? 3 : 0);
    if (!GetParam().arrives) {
        EXPECT_TRUE(bullet->move);
        EXPECT_NEAR(bullet->GetTransform().Position().z, GetParam().distance - 8.0f / 60.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, BulletArrivalTest,
                         ::testing::Values(ArrivalCase{1.0f, true}, ArrivalCase{1.01f, false}));

TEST_F(ShooterTest, ReArmsTenSecondsAfterEachShot) {
    LoadShooter();
    Soldier("Shooter").InitEnemyPos();
    ASSERT_TRUE(WaitForShots(1, 0.5f));
    Seconds(9.5f);
    EXPECT_EQ(Shots(), 1u);
    EXPECT_TRUE(WaitForShots(2, 1.0f));
    Seconds(9.5f);
    EXPECT_EQ(Shots(), 2u);
    EXPECT_TRUE(WaitForShots(3, 1.0f));
}

TEST_F(ShooterTest, AShooterDownWhenItsDelayEndsFiresOnceItIsUp) {
    LoadShooter();
    QX::EnemyController& shooter = Soldier("Shooter");
    shooter.InitEnemyPos();
    ASSERT_TRUE(WaitForShots(1, 0.5f));
    Seconds(9.0f);
    ThrowAt("Shooter/Hips/Spine");
    ASSERT_TRUE(shooter.helper->ragdolled());
    ASSERT_GT(shooter.totalHealth, 0.0f);
    // Down through the end of its 10 s delay: no shot until it stands again.
    ASSERT_TRUE(RunUntil([&shooter] { return !shooter.helper->ragdolled(); }, 3.5f));
    EXPECT_EQ(Shots(), 1u);
    EXPECT_TRUE(WaitForShots(2, 1.0f));
}

}  // namespace
}  // namespace dv::test
