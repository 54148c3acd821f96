#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/RayCaster.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/RagdollHelper.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using QX::RagdollState;

constexpr const char* kSpine = "Soldier/Hips/Spine";
constexpr const char* kHead = "Soldier/Hips/Spine/Head";
constexpr const char* kHips = "Soldier/Hips";

class SoldierTest : public OpponentLevel {
protected:
    QX::RagdollHelper& Helper() { return *Soldier("Soldier").helper; }

    // True when every part of the soldier's body is in the given mode.
    bool AllParts(bool kinematic) {
        for (const auto& part : Soldier("Soldier").ragdolls) {
            if (!part || part->IsKinematic() != kinematic) return false;
        }
        return !Soldier("Soldier").ragdolls.empty();
    }

    // Every part's offset from the part above it, as the body was built.
    std::vector<Vector3> JointOffsets() {
        std::vector<Vector3> offsets;
        for (const auto& part : Soldier("Soldier").ragdolls) {
            offsets.push_back(part->GetTransform().LocalPosition());
        }
        return offsets;
    }
    // How far the joints let the parts drift from those offsets, the worst of them.
    float WorstJointGap(const std::vector<Vector3>& built) {
        float worst = 0.0f;
        const auto& parts = Soldier("Soldier").ragdolls;
        // Entry 0 is the hips, whose offset is from the root and free once it falls.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            worst =
                std::max(worst, glm::length(parts[i]->GetTransform().LocalPosition() - built[i]));
        }
        return worst;
    }

    // Frames until the blender leaves STATE, at most LIMIT.
    int FramesIn(RagdollState state, int limit) {
        int frames = 0;
        while (Helper().state == state && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(SoldierTest, BodyHitKnocksItDownThenItGetsUpAndWalksOn) {
    LoadWith({Unit("Soldier", "Soldier", {0.0f, 0.0f, 12.0f})});
    QX::EnemyController& soldier = Soldier("Soldier");
    ASSERT_EQ(soldier.ragdolls.size(), 11u);
    EXPECT_TRUE(AllParts(true));
    const std::vector<Vector3> built = JointOffsets();
    soldier.InitEnemyPos();
    Seconds(1.0f);
    EXPECT_LT(soldier.GetTransform().Position().z, 11.5f) << "it walks at the camera";

    ThrowAt(kSpine);
    EXPECT_FLOAT_EQ(soldier.totalHealth, 75.0f);
    EXPECT_EQ(Helper().state, RagdollState::ragdolled);
    EXPECT_TRUE(AllParts(false));
    EXPECT_FALSE(soldier.AC->IsEnabled());
    EXPECT_FALSE(soldier.Walking);

    // It lies for 2.5 s, on real bodies falling under gravity.
    Seconds(1.0f);
    EXPECT_LT(Y(kHips), 0.6f);
    EXPECT_LT(WorstJointGap(built), 0.06f) << "the joints hold the body together";
    const int down = 60 + FramesIn(RagdollState::ragdolled, 200);
    EXPECT_NEAR(down, 150, 2);
    EXPECT_TRUE(AllParts(true));
    const Vector3 lying = At(kHips)->GetTransform().Position();

    // Half way through the blend the hips are on their way up; after 0.5 s it stands.
    Frames(15);
    EXPECT_EQ(Helper().state, RagdollState::blendToAnim);
    EXPECT_GT(Y(kHips), lying.y + 0.1f);
    EXPECT_LT(Y(kHips), 0.95f);
    EXPECT_NEAR(15 + FramesIn(RagdollState::blendToAnim, 60), 30, 1);
    EXPECT_EQ(Helper().state, RagdollState::animated);
    EXPECT_TRUE(soldier.Walking);
    EXPECT_NEAR(Y(kHips), 1.0f, 0.05f);
    const Vector3 standing = soldier.GetTransform().Position();
    EXPECT_LT(glm::length(Vector3(standing.x - lying.x, 0.0f, standing.z - lying.z)), 0.35f)
        << "it stands up where it lay";

    Seconds(1.0f);
    EXPECT_LT(soldier.GetTransform().Position().z, standing.z - 0.5f) << "and walks on";
    EXPECT_LT(soldier.GetTransform().Forward().z, -0.9f) << "facing the player";
    EXPECT_TRUE(AllParts(true));
}

struct HitCase {
    const char* name;
    std::vector<const char*> parts;  // hit in this order
    float health;                    // left afterwards
    RagdollState blender;
};

void PrintTo(const HitCase& row, std::ostream* out) {
    *out << row.name;
}

class SoldierHitTest : public SoldierTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SoldierHitTest, HeadAndBodyHitsTakeTheirDamage) {
    LoadWith({Unit("Soldier", "Soldier", {0.0f, 0.0f, 10.0f})});
    QX::EnemyController& soldier = Soldier("Soldier");
    for (const char* part : GetParam().parts) ThrowAt(part);
    EXPECT_FLOAT_EQ(soldier.totalHealth, GetParam().health);
    EXPECT_EQ(Helper().state, GetParam().blender);
    EXPECT_TRUE(AllParts(false));
    EXPECT_EQ(soldier.DeathEffectPlayed, GetParam().health <= 0.0f);
    Seconds(1.5f);
    EXPECT_LT(Y(kHips), 0.6f) << "down on the ground";
    if (GetParam().health > 0.0f) return;
    EXPECT_FALSE(soldier.Walking);
    const Color grey{0.2f, 0.2f, 0.2f, 1.0f};
    EXPECT_EQ(soldier.bodyMesh->GetMaterial().GetColor(), grey);
    EXPECT_EQ(soldier.bodyMesh->GetMaterial().GetEmissionColor(), grey);
    // The dead stay down; another hit takes no more health.
    ThrowAt(kSpine);
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(soldier.totalHealth, GetParam().health);
    EXPECT_TRUE(AllParts(false));
    EXPECT_EQ(Helper().state, GetParam().blender);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, SoldierHitTest,
    ::testing::Values(
        // Killed outright: the soldier's own switch to physics, the blender never involved.
        HitCase{"OneHeadHitKills", {kHead}, 0.0f, RagdollState::animated},
        HitCase{"TwoBodyHitsLeaveHalf", {kSpine, kHips}, 50.0f, RagdollState::ragdolled},
        // Killed while down: the blender stays in ragdolled.
        HitCase{"FourBodyHitsKill",
                {kSpine, kHips, kSpine, "Soldier/Hips/LegUpperL"},
                0.0f,
                RagdollState::ragdolled}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SoldierTest, KillDuringTheGetUpBlendSendsItBackDown) {
    LoadWith({Unit("Soldier", "Soldier", {0.0f, 0.0f, 10.0f})});
    ThrowAt(kSpine);
    // Thrown just before it gets up, the head hit lands while it rises.
    Frames(140);
    ReleaseAt(*At(kHead), At(kHead)->GetTransform().Position());
    ASSERT_TRUE(RunUntil([this] { return Helper().state == RagdollState::blendToAnim; }, 0.5f));
    int rising = 0;
    while (Soldier("Soldier").totalHealth > 0.0f && rising < 60) {
        Frames(1);
        ++rising;
    }
    ASSERT_LT(rising, 30) << "the hit must land within the 0.5 s blend";
    EXPECT_EQ(Helper().state, RagdollState::ragdolled);
    Seconds(4.0f);
    EXPECT_EQ(Helper().state, RagdollState::ragdolled);
    EXPECT_TRUE(AllParts(false));
    EXPECT_FALSE(Soldier("Soldier").Walking);
    EXPECT_LT(Y(kHips), 0.6f);
}

// A dead body lies still and sleeps, as every other dead body does: a ragdoll that trembles at
// its joint limits for ever costs every later physics step of the level.
TEST_F(SoldierTest, AKilledSoldierComesToRestAndItsBodySleeps) {
    LoadWith({Unit("Soldier", "Soldier", {0.0f, 0.0f, 10.0f})});
    ThrowAt(kHead);
    ASSERT_LE(Soldier("Soldier").totalHealth, 0.0f);
    Seconds(6.0f);
    for (const auto& part : Soldier("Soldier").ragdolls) {
        ASSERT_TRUE(part);
        SCOPED_TRACE(part->GetGameObject().Name());
        EXPECT_FALSE(part->IsKinematic());
        EXPECT_TRUE(part->IsSleeping());
    }
    EXPECT_LT(Y(kHips), 0.6f) << "asleep on the ground, not in the air";
}

TEST_F(SoldierTest, InAttackRangeItStopsAndEveryStrikeCostsADamageStep) {
    LoadWith({Unit("Soldier", "Soldier", {0.0f, 0.0f, 5.0f},
                   {{"EnemyController", {{"EnemySpeed", 2.0}}}})});
    QX::EnemyController& soldier = Soldier("Soldier");
    soldier.InitEnemyPos();
    Seconds(1.5f);
    const Vector3 stop = soldier.GetTransform().Position();
    EXPECT_NEAR(stop.z, 3.0f, 0.05f);
    EXPECT_TRUE(soldier.rc->StopThrow);
    EXPECT_TRUE(soldier.AC->IsInState("Attack"));
    // The attack loops every 1.2 s and strikes once per loop, from where it stands.
    const int before = Player().damageCount;
    Seconds(1.2f);
    EXPECT_EQ(Player().damageCount, before + 1);
    Seconds(1.2f);
    EXPECT_EQ(Player().damageCount, before + 2);
    EXPECT_NEAR(glm::length(soldier.GetTransform().Position() - stop), 0.0f, 1e-4f);
}

TEST_F(SoldierTest, KnockedDownBeforeItsStopItGetsUpAndWaits) {
    LoadWith({Unit("Soldier", "Soldier", {0.0f, 0.0f, 12.0f})});
    ThrowAt(kSpine);
    Seconds(4.0f);
    QX::EnemyController& soldier = Soldier("Soldier");
    ASSERT_EQ(Helper().state, RagdollState::animated) << "it got up";
    EXPECT_FALSE(soldier.Walking) << "its stop never called it";
    EXPECT_FALSE(soldier.rc->StopThrow);
    Seconds(3.0f);
    EXPECT_EQ(Player().damageCount, 0) << "no strike from 12 m away";
}

TEST_F(SoldierTest, AShooterNeverWalks) {
    LoadWith({Unit("Shooter", "Shooter", {0.0f, 0.0f, 10.0f})});
    QX::EnemyController& shooter = Soldier("Shooter");
    EXPECT_TRUE(shooter.IdleEnemy);
    const Vector3 start = shooter.GetTransform().Position();
    shooter.InitEnemyPos();
    Seconds(2.0f);
    EXPECT_EQ(shooter.GetTransform().Position(), start);
    EXPECT_FALSE(shooter.AC->GetBool("IsWalk"));
}

}  // namespace
}  // namespace dv::test
