/*
 * Tests of breakable and explosive props, carried shields, bomb fragments and the kill bar, each
 * in a small level built from prefab instances and JSON objects. A test loads its level before it
 * looks anything up, then throws the player's projectile, lets game time run or sets counts, and
 * reads the outcome from the live components. Timed behaviour is checked just before and just
 * after its moment.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/opponents/BombFragment.h"
#include "game/opponents/BreakEffect.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

class PropsTest : public OpponentLevel {
protected:
    // A free box of 1 kg named NAME standing on the ground at X, Z.
    static json Block(const std::string& name, float x, float z) {
        // Half of the 0.5 size is 0.25, so the underside starts at height 0. A drop at the start
        // would upset the checks for a speed near zero.
        return {{"name", name},
                {"position", {x, 0.25, z}},
                {"components",
                 {{{"type", "Rigidbody"}}, {{"type", "BoxCollider"}, {"size", {0.5, 0.5, 0.5}}}}}};
    }
    static float Speed(std::string_view name) {
        return glm::length(On<Rigidbody>(name)->Velocity());
    }
};

TEST_F(PropsTest, AShotCrateBreaksIntoPiecesThatJump) {
    LoadWith({}, {Unit("Crate", "Crate", {0.0f, 0.0f, 8.0f})});
    GameObject* pieces = At("Crate/Pieces");
    ASSERT_FALSE(pieces->ActiveSelf());
    ThrowAt("Crate/Box");
    EXPECT_FALSE(At("Crate/Box")->ActiveSelf());
    EXPECT_TRUE(pieces->ActiveSelf());
    EXPECT_EQ(pieces->GetTransform().LocalPosition(),
              At("Crate/Box")->GetTransform().LocalPosition());
    ASSERT_EQ(pieces->GetTransform().ChildCount(), 8u);
    // Taken right after the hit, before any further frame, so the height 6 frames later shows the
    // jump.
    const float top = Y("Crate/Pieces/Piece2");
    Frames(6);
    EXPECT_GT(Y("Crate/Pieces/Piece2"), top) << "the pieces jump up";
    Seconds(3.0f);
    for (Transform* piece : pieces->GetTransform().Children()) {
        EXPECT_LT(piece->Position().y, 0.6f) << piece->GetGameObject().Name() << " came down";
    }
}

TEST_F(PropsTest, AShotBarrelBurstsAndTakesTheNearbyWithIt) {
    // Near and the crate stand 2 m to either side of the barrel and Far 12 m away, so the blast
    // must reach the first two and spare Far.
    LoadWith(
        {Unit("Soldier", "Near", {-2.0f, 0.0f, 8.0f}), Unit("Soldier", "Far", {12.0f, 0.0f, 8.0f})},
        {Unit("ExplosiveBarrel", "Barrel", {0.0f, 0.45f, 8.0f}),
         Unit("Crate", "Crate", {2.0f, 0.0f, 8.0f})});
    ThrowAt("Barrel");
    EXPECT_TRUE(On<QX::BreakEffect>("Barrel")->breakEffect->IsPlaying());
    EXPECT_EQ(On<MeshRenderer>("Barrel")->GetMaterial().GetColor(), Color::Black());
    // The burnt barrel stays in the scene with its collider off, so its components can still be
    // looked up.
    EXPECT_FALSE(On<Collider>("Barrel")->IsEnabled());
    EXPECT_FALSE(At("Crate/Box")->ActiveSelf());
    EXPECT_LE(Soldier("Near").totalHealth, 0.0f);
    EXPECT_FLOAT_EQ(Soldier("Far").totalHealth, 100.0f);
}

TEST_F(PropsTest, ABombPushesWhatIsWithinItsRadiusTheNearerTheHarder) {
    // Bomb and blocks share one z, so the x values 1, 10 and 25 are their distances from the
    // blast.
    LoadWith({}, {Block("Near", 1.0f, 20.0f), Block("Mid", 10.0f, 20.0f),
                  Block("Out", 25.0f, 20.0f), Unit("Bomb", "Bomb", {0.0f, 0.25f, 20.0f})});
    Seconds(0.25f);
    EXPECT_LT(Speed("Near"), 0.01f) << "the fuse is 0.3 s";
    // 0.25 s and 0.1 s make 0.35 s, so the fuse ends between the two checks.
    Seconds(0.1f);
    EXPECT_EQ(Named("Bomb"), nullptr) << "gone with the blast";
    EXPECT_GT(Speed("Near"), Speed("Mid"));
    EXPECT_GT(Speed("Mid"), 0.5f);
    EXPECT_LT(Speed("Out"), 0.01f) << "outside the 20 m radius";
}

class ShieldTest : public PropsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShieldTest, ACarriedShieldGoesWithItsBearerOneShotOffStays) {
    // The override refers to the shield by scene path, so the child added next must have that name
    // and parent.
    json soldier = Unit("Soldier", "Soldier", {0.0f, 0.0f, 9.0f},
                        {{"EnemyController", {{"Shield", {{"ref", "Group0/Soldier/Shield"}}}}}});
    soldier["children"] = {
        {{"prefab", "ShieldWall"}, {"name", "Shield"}, {"position", {0, 0.3, 0.5}}}};
    LoadWith({soldier});
    const bool shotOff = GetParam();
    if (shotOff) {
        ThrowAt("Soldier/Shield/Panel3");
        EXPECT_EQ(At("Shield")->GetTransform().Parent(), nullptr) << "knocked off its bearer";
        EXPECT_FALSE(On<Rigidbody>("Panel3")->IsKinematic());
    }
    // One head hit takes all the health, so the bearer dies in both runs and only the shield's
    // state differs.
    ThrowAt("Soldier/Hips/Spine/Head");
    ASSERT_LE(Soldier("Soldier").totalHealth, 0.0f);
    Frames(1);
    EXPECT_EQ(Named("Shield") != nullptr, shotOff);
}

INSTANTIATE_TEST_SUITE_P(Shields, ShieldTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "ShotOff" : "Carried"; });

// frozen is the expected result, seen as the Rigidbody being gone from the fragment.
struct FragmentCase {
    bool isShoot;
    bool frozen;
};

class FragmentTest : public PropsTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(FragmentTest, FreezesAtItsTimeOnlyWhenToldTo) {
    LoadWith({}, {Unit("BombFragment", "Fragment", {0.0f, 3.0f, 6.0f},
                       {{"BombFragment", {{"Time", 1.0}, {"IsShoot", GetParam().isShoot}}}})});
    // Time is 1 s: the body must still be there at 0.9 s, and the check at 1.1 s decides.
    Seconds(0.9f);
    EXPECT_NE(On<Rigidbody>("Fragment"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(On<Rigidbody>("Fragment") == nullptr, GetParam().frozen);
}

INSTANTIATE_TEST_SUITE_P(Flags, FragmentTest,
                         ::testing::Values(FragmentCase{true, true}, FragmentCase{false, false}));

TEST_F(PropsTest, TheKillBarIsEmptyWithoutEnemiesAndFollowsTheCount) {
    // With no units the total is 0, and a plain 0 / 0 would be NaN.
    LoadWith({});
    QX::EnemyFillBar& bar = *QX::EnemyFillBar::instance;
    EXPECT_EQ(bar.totalCount, 0);
    EXPECT_EQ(bar.Fill(), 0.0f);
    EXPECT_EQ(On<Image>("KillBar")->FillAmount(), 0.0f) << "empty, not NaN or the scene's 0.5";
    // 3 of 12 is 0.25; the frame that follows lets the image take up the new share.
    bar.totalCount = 12;
    bar.count = 3;
    Frames(1);
    EXPECT_FLOAT_EQ(On<Image>("KillBar")->FillAmount(), 0.25f);
}

}  // namespace
}  // namespace dv::test
