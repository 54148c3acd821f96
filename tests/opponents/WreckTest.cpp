#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/opponents/DestroyObj.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

// The burning wreck prefab 30 m up, over a thick slab tagged TAG (20 m deep, its top at y = 0).
// Moved by its own script, the wreck is a kinematic trigger: that is how it meets static ground.
class WreckTest : public OpponentLevel {
protected:
    void LoadWreck(const std::string& slabTag, const std::string& groundTag = "Ground",
                   float x = 0.0f) {
        json wreck = Unit("Wreck", "Wreck", {x, 30.0f, 60.0f},
                          {{"DestroyObj", {{"Ground_tag", groundTag}}}});
        wreck["rotation"] = {0, 90, 0};  // whatever the data says, it turns to face -z
        const json slab = {{"name", "Slab"},
                           {"tag", slabTag},
                           {"position", {0, -10, 0}},
                           {"components", {{{"type", "BoxCollider"}, {"size", {40, 20, 400}}}}}};
        LoadWith({}, {wreck, slab});
    }
    static Vector3 Where() { return Named("Wreck")->GetTransform().Position(); }
    static bool Exploded() { return Named("Explosion")->ActiveSelf(); }
};

TEST_F(WreckTest, FallsEverFasterDriftsForwardAndTiltsNoseDownToSixtyDegrees) {
    LoadWreck("Ground", "Ground", 100.0f);  // beside the slab: it never lands
    const Transform& wreck = Named("Wreck")->GetTransform();
    EXPECT_NEAR(wreck.LocalEulerAngles().y, 180.0f, 1e-3f) << "turned to face -z at start-up";
    float lastY = Where().y;
    float lastDrop = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        const Vector3 before = Where();
        Frames(1);
        const float drop = lastY - Where().y;
        EXPECT_GE(drop, lastDrop) << "frame " << frame << ": the fall speeds up";
        // Each frame a third of a 10 m lead: 20 per second of it, at 60 frames per second.
        EXPECT_NEAR(before.z - Where().z, 10.0f / 3.0f, 1e-3f);
        EXPECT_EQ(Where().x, 100.0f);
        lastDrop = drop;
        lastY = Where().y;
    }
    EXPECT_GT(lastDrop, 2.0f) << "metres per frame after 10 frames";
    const float tilt = wreck.LocalEulerAngles().x;
    Seconds(1.0f);
    EXPECT_NEAR(wreck.LocalEulerAngles().x - tilt, 4.0f, 0.01f) << "degrees per second nose-down";
    Seconds(15.0f);
    EXPECT_NEAR(wreck.LocalEulerAngles().x, 60.0f, 4.0f / 60.0f) << "the tilt stops at 60";
    EXPECT_FALSE(Exploded()) << "no ground met: it keeps falling";
}

struct LandingCase {
    const char* name;
    const char* slabTag;
    const char* groundTag;
    bool explodes;
};

TEST_F(WreckTest, OnlyTheGroundStopsItWithABlastAndItIsGone1Point3RealSecondsLater) {
    const LandingCase cases[] = {
        {"ground", "Ground", "Ground", true},
        {"other tag as ground", "Runway", "Runway", true},
        {"not ground", "Untagged", "Ground", false},
    };
    for (const LandingCase& row : cases) {
        SCOPED_TRACE(row.name);
        LoadWreck(row.slabTag, row.groundTag);
        // 30 m take about 15 frames.
        ASSERT_EQ(RunUntil([] { return Exploded(); }, 0.5f), row.explodes);
        EXPECT_EQ(Named("FireTrail")->ActiveSelf(), !row.explodes);
        if (!row.explodes) {
            EXPECT_LT(Where().y, -20.0f) << "through the slab";
            continue;
        }
        const Vector3 landed = Where();
        EXPECT_GT(landed.y, -20.0f);
        EXPECT_TRUE(On<QX::DestroyObj>("Wreck")->isCollision);
        // At half speed the end still comes 1.3 s of real time after the blast.
        Time::SetTimeScale(0.5f);
        Seconds(1.25f);
        EXPECT_EQ(Where(), landed) << "no more fall or drift";
        ASSERT_NE(Named("Wreck"), nullptr);
        Seconds(0.1f);
        EXPECT_EQ(Named("Wreck"), nullptr);
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(WreckTest, TouchingTheGroundAgainDoesNotExplodeItAgain) {
    LoadWreck("Ground");
    Seconds(0.5f);
    ASSERT_TRUE(Exploded());
    Named("Explosion")->SetActive(false);
    Named("FireTrail")->SetActive(true);
    Transform& wreck = Named("Wreck")->GetTransform();
    const Vector3 landed = wreck.Position();
    wreck.SetPosition(landed + Vector3(0, 10, 0));
    Frames(3);
    wreck.SetPosition(landed);
    Frames(3);
    EXPECT_FALSE(Exploded());
    EXPECT_TRUE(Named("FireTrail")->ActiveSelf());
}

}  // namespace
}  // namespace dv::test
