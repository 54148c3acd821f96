/*
 * Hits a floating target with thrown knives, with taps and with a probe object, and checks its hit
 * count, growth, hiding and bobbing. Hits must be at least half a second apart to count, so the
 * tests wait 0.6 s between those that should. The sixth counted hit hides the target and sets its
 * count back to zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "game/gameplay/Layers.h"
#include "game/opponents/FireRateReward.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

// A floating target 6 m ahead of the player at eye height, and a probe: a small kinematic
// trigger that can be pushed into it on any layer.
class FireRateTargetTest : public OpponentLevel {
protected:
    // Builds both objects from JSON rather than from a prefab, so the sizes and positions are
    // known here. The spark starts inactive, so a hit has to switch it on. The probe waits at z =
    // -20, far from the target at z = 6.
    void LoadTarget() {
        const json target = {
            {"name", "Target"},
            {"position", {0, 2.5, 6}},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {1.2, 1.2, 1.2}}},
              {{"type", "FireRateReward"}, {"particleOnHit", {{"ref", "Target/Spark"}}}}}},
            {"children", {{{"name", "Spark"}, {"active", false}}}}};
        const json probe = {{"name", "Probe"},
                            {"position", {0, 2.5, -20}},
                            {"components",
                             {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                              {{"type", "SphereCollider"}, {"radius", 0.1}, {"isTrigger", true}}}}};
        LoadWith({}, {target, probe});
    }
    static QX::FireRateReward& Target() { return *On<QX::FireRateReward>("Target"); }
    // Pushes the probe, on LAYER, into the target's centre for a few frames and back out.
    void Poke(int layer) {
        // Moving back out matters: the next poke then makes a new contact instead of prolonging
        // the old one.
        GameObject& probe = *Named("Probe");
        probe.SetLayer(layer);
        probe.GetTransform().SetPosition(Named("Target")->GetTransform().Position());
        Frames(3);
        probe.GetTransform().SetPosition({0, 2.5, -20});
        Frames(3);
    }
};

TEST_F(FireRateTargetTest, TheSixthHitOfThePlayersKnivesHidesItAndItComesBackAtZero) {
    LoadTarget();
    Seconds(0.6f);  // past the cool-down of start-up
    for (int hit = 1; hit <= 5; ++hit) {
        ThrowAt("Target");
        SCOPED_TRACE("hit " + std::to_string(hit));
        EXPECT_EQ(Target().hitTimes, hit);
        EXPECT_TRUE(Named("Spark")->ActiveSelf()) << "the hit effect is restarted";
        const float scale = Named("Target")->GetTransform().LocalScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LT(scale, 1.5f) << "snapped to 0.5, growing";
        // Long enough both for the scale to grow back to 1.5 and for the next hit to count.
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(Named("Target")->GetTransform().LocalScale().x, 1.5f);
        EXPECT_TRUE(Named("Target")->ActiveSelf());
    }
    ThrowAt("Target");
    EXPECT_FALSE(Named("Target")->ActiveSelf()) << "the sixth hit";
    EXPECT_EQ(Target().hitTimes, 0);

    Named("Target")->SetActive(true);
    Seconds(0.6f);
    Poke(QX::Layers::kPlayerBullet);
    EXPECT_EQ(Target().hitTimes, 1) << "shown again, it counts from zero";
}

TEST_F(FireRateTargetTest, ThePrefabTakesTheSixTapsOfAPlayer) {
    LoadWith({}, {Unit("FloatingTarget", "Floating", {0.0f, 2.4f, 7.0f})});
    auto& target = *On<QX::FireRateReward>("Floating");
    for (int tap = 1; tap <= 6; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        Seconds(0.6f);
        TapToThrow(Named("Floating")->GetTransform().Position());
        // The count runs 1 to 5 and the sixth tap wraps it to 0, as 6 % 6 is 0. The knife needs
        // time to fly, so the test waits up to a second for the change.
        ASSERT_TRUE(RunUntil([&] { return target.hitTimes == tap % 6; }, 1.0f));
        EXPECT_EQ(Named("Floating")->ActiveSelf(), tap < 6);
    }
}

// The gap runs from the start of one poke to the start of the next.
struct PokeCase {
    const char* name;
    int layer;
    float gap;  // seconds between two pokes
    int counted;
};

TEST_F(FireRateTargetTest, OnlyThePlayersProjectilesCountAndOnlyHalfASecondApart) {
    const PokeCase cases[] = {
        {"player's, apart", QX::Layers::kPlayerBullet, 0.6f, 2},
        {"player's, too close", QX::Layers::kPlayerBullet, 0.2f, 1},
        {"anything else", 0, 0.6f, 0},
    };
    for (const PokeCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Loaded anew for each row, so the count starts at zero.
        LoadTarget();
        Seconds(0.6f);
        Poke(row.layer);
        // For a gap of 0.6 it waits 0.5 s, and for 0.2 only 0.1 s, which brings the second poke
        // inside the half second.
        Seconds(row.gap - 0.1f);  // a poke takes 0.1 s
        Poke(row.layer);
        EXPECT_EQ(Target().hitTimes, row.counted);
    }
}

// Each leg takes a second, so a full cycle takes two. The third check shows that the motion
// repeats.
TEST_F(FireRateTargetTest, ItBobsHalfAMetreDownAndBackEverySecond) {
    LoadTarget();
    const float top = Named("Target")->GetTransform().Position().y;
    Seconds(1.0f);
    EXPECT_NEAR(Named("Target")->GetTransform().Position().y, top - 0.5f, 0.02f);
    Seconds(1.0f);
    EXPECT_NEAR(Named("Target")->GetTransform().Position().y, top, 0.02f);
    Seconds(1.0f);
    EXPECT_NEAR(Named("Target")->GetTransform().Position().y, top - 0.5f, 0.02f) << "endless";
}

}  // namespace
}  // namespace dv::test
