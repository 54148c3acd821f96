// The bar over a hurt soldier: it tells one that lies down to get up again from the dead.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/RagdollHelper.h"
#include "game/opponents/SoldierHealthBar.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

constexpr const char* kSpinePath = "Soldier/Hips/Spine";
constexpr const char* kHeadPath = "Soldier/Hips/Spine/Head";
constexpr const char* kHipsPath = "Soldier/Hips";

class SoldierHealthBarTest : public OpponentLevel {
protected:
    void LoadSoldier() { LoadWith({Unit("Soldier", "Soldier", {0.0f, 0.0f, 10.0f})}); }
    static QX::SoldierHealthBar& Bar() {
        auto* bar = At("Soldier")->GetComponent<QX::SoldierHealthBar>();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    static bool BarShown() { return At("Soldier/HealthBar")->ActiveInHierarchy(); }
    // The full fill's width: the backing less its rim of 0.03 m each side.
    static float FullFillWidth() {
        return At("Soldier/HealthBar/Back")->GetTransform().LossyScale().x - 0.06f;
    }
    // The fill's world width over the full fill's, read from the drawn objects.
    static float DrawnFraction() {
        return At("Soldier/HealthBar/Fill")->GetTransform().LossyScale().x / FullFillWidth();
    }
    // Where the fill's left end sits in the bar, 0 the bar's middle.
    static float FillLeftEnd() {
        const Transform& fill = At("Soldier/HealthBar/Fill")->GetTransform();
        return fill.LocalPosition().x - fill.LocalScale().x * 0.5f;
    }
};

struct BarCase {
    const char* name;
    std::vector<const char*> parts;  // hit in this order
    bool shown;                      // the bar is up a second after the last hit
    float fraction;                  // the fill's share when shown
};

void PrintTo(const BarCase& row, std::ostream* out) {
    *out << row.name;
}

class SoldierHealthBarHitTest : public SoldierHealthBarTest,
                                public ::testing::WithParamInterface<BarCase> {};

TEST_P(SoldierHealthBarHitTest, TheBarShowsOnlyWhileTheSoldierIsHurtButAlive) {
    LoadSoldier();
    Frames(2);
    for (const char* part : GetParam().parts) ThrowAt(part);
    Seconds(1.0f);
    EXPECT_EQ(BarShown(), GetParam().shown);
    EXPECT_EQ(Bar().Shown(), GetParam().shown);
    if (!GetParam().shown) return;
    EXPECT_NEAR(Bar().Fraction(), GetParam().fraction, 1e-4f);
    EXPECT_NEAR(DrawnFraction(), GetParam().fraction, 0.02f);
    EXPECT_NEAR(FillLeftEnd(), -FullFillWidth() * 0.5f, 1e-3f)
        << "it keeps its left end and empties from the right";
    // It hangs low over the fallen head, wherever the ragdoll took it, and faces the camera.
    const Vector3 head = At(kHeadPath)->GetTransform().Position();
    const Transform& bar = At("Soldier/HealthBar")->GetTransform();
    EXPECT_LT(Y(kHipsPath), 0.6f) << "the soldier lies on the ground";
    EXPECT_NEAR(glm::length(bar.Position() - (head + Vector3(0.0f, Bar().lift, 0.0f))), 0.0f,
                1e-3f);
    EXPECT_LT(bar.Position().y, 1.3f) << "close over the body, not up where a standing one's is";
    EXPECT_GT(glm::dot(bar.Forward(), Camera::Main()->GetTransform().Forward()), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, SoldierHealthBarHitTest,
    ::testing::Values(BarCase{"UnhurtShowsNoBar", {}, false, 1.0f},
                      BarCase{"OneBodyHitShowsThreeQuarters", {kSpinePath}, true, 0.75f},
                      BarCase{"TwoBodyHitsShowHalf", {kSpinePath, kHipsPath}, true, 0.5f},
                      BarCase{"AHeadHitKillsAndShowsNone", {kHeadPath}, false, 0.0f},
                      BarCase{"FourBodyHitsKillAndShowNone",
                              {kSpinePath, kHipsPath, kSpinePath, "Soldier/Hips/LegUpperL"},
                              false,
                              0.0f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SoldierHealthBarTest, TheBarRidesThroughTheGetUpAndGoesWithTheKill) {
    LoadSoldier();
    QX::EnemyController& soldier = Soldier("Soldier");
    soldier.InitEnemyPos();
    Frames(2);
    ThrowAt(kSpinePath);
    // Down, then up again and walking: the bar stays over it, standing it clears the head.
    ASSERT_TRUE(RunUntil([&] { return soldier.Walking; }, 4.0f)) << "it never got up";
    Frames(10);
    EXPECT_TRUE(BarShown());
    const Transform& bar = At("Soldier/HealthBar")->GetTransform();
    EXPECT_GT(bar.Position().y, At(kHeadPath)->GetTransform().Position().y + 0.3f);
    const Vector3 standing = soldier.GetTransform().Position();
    EXPECT_LT(
        glm::length(Vector3(bar.Position().x - standing.x, 0.0f, bar.Position().z - standing.z)),
        0.3f);

    ThrowAt(kHeadPath);
    Frames(1);
    EXPECT_FALSE(BarShown()) << "the dead carry no bar";
    Seconds(4.0f);
    EXPECT_FALSE(BarShown()) << "and never get it back";
}

}  // namespace
}  // namespace dv::test
