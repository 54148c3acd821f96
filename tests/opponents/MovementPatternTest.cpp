#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "game/opponents/MoveForward.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;
using QX::MoveForward;
using QX::PlayerBehaviour;

constexpr float kFrame = 1.0f / 60.0f;

// Opponents moving by their patterns; the player stands at the origin, so each one's distance
// to the player is about its z.
class MovementPatternTest : public OpponentLevel {
protected:
    // A mover named NAME at POSITION running PATTERN, idle until Start(NAME); SET adds fields.
    static json Mover(const std::string& name, const char* pattern, const Vector3& position,
                      json set = json::object()) {
        set["type"] = "MoveForward";
        set["Behaviour"] = pattern;
        set["EnemyFollowStart"] = false;
        return {{"name", name},
                {"position", {position.x, position.y, position.z}},
                {"components", json::array({set})}};
    }
    static json Point(const std::string& name, const Vector3& position) {
        return {{"name", name}, {"position", {position.x, position.y, position.z}}};
    }
    // What the level data does when the mover's stretch begins.
    static void Start(std::string_view name) { On<MoveForward>(name)->EnemyFollowStart = true; }
    static Vector3 At(std::string_view name) { return Named(name)->GetTransform().Position(); }
};

struct BandCase {
    const char* name;
    const char* pattern;
    float z;
    float speed;  // expected units per second along z
};

TEST_F(MovementPatternTest, EachPatternMovesAtTheSpeedOfItsDistanceBand) {
    const BandCase cases[] = {
        {"FollowBelowNear", "SmartFollow", 899.0f, 0.0f},
        {"FollowNearEdge", "SmartFollow", 900.0f, 6.0f},
        {"FollowNear", "SmartFollow", 949.0f, 6.0f},
        {"FollowOnFar", "SmartFollow", 950.0f, 0.0f},
        {"FollowFar", "SmartFollow", 951.0f, 12.0f},
        {"BossBelowNear", "BossFollow", 900.0f, 0.0f},
        {"BossNearEdge", "BossFollow", 920.0f, -40.0f},
        {"BossNear", "BossFollow", 930.0f, -40.0f},
        {"BossOnFar", "BossFollow", 950.0f, 0.0f},
        {"BossFar", "BossFollow", 1000.0f, -80.0f},
    };
    std::vector<json> movers;
    for (const BandCase& row : cases) {
        // The boss ignores the speed fields: they are set to show it.
        movers.push_back(Mover(row.name, row.pattern, {0.0f, 0.0f, row.z},
                               {{"EnemyFollowSpeed_Normal", 6}, {"EnemyFollowSpeed_Faster", 12}}));
    }
    LoadWith({}, movers);
    for (const BandCase& row : cases) Start(row.name);
    Frames(1);
    for (const BandCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(At(row.name).z - row.z, row.speed * kFrame, 1e-3f);
        EXPECT_FLOAT_EQ(On<MoveForward>(row.name)->Distance, row.z);
    }
}

struct ScaledBandCase {
    const char* name;
    const char* pattern;
    float scale;  // BandScale
    float z;
    float speed;  // expected units per second along z
};

TEST_F(MovementPatternTest, BandScaleMovesEveryBandEdgeAndTheBossSpeeds) {
    // At 0.02 the follower's bands are 18 / 19, the spiral's 17.4 / 18 and the boss's 18.4 / 19
    // with speeds of -0.8 and -1.6. A scale that is not positive leaves the bands as they are.
    const ScaledBandCase cases[] = {
        {"FollowBelowNear", "SmartFollow", 0.02f, 17.9f, 0.0f},
        {"FollowNear", "SmartFollow", 0.02f, 18.98f, 6.0f},
        {"FollowOnFar", "SmartFollow", 0.02f, 19.0f, 0.0f},
        {"FollowFar", "SmartFollow", 0.02f, 19.02f, 12.0f},
        {"SpiralNear", "SpiralMove", 0.02f, 17.7f, 6.0f},
        {"SpiralOnFar", "SpiralMove", 0.02f, 18.0f, 0.0f},
        {"SpiralFar", "SpiralMoveReverse", 0.02f, 18.5f, 12.0f},
        {"BossBelowNear", "BossFollow", 0.02f, 18.0f, 0.0f},
        {"BossNear", "BossFollow", 0.02f, 18.6f, -0.8f},
        {"BossOnFar", "BossFollow", 0.02f, 19.0f, 0.0f},
        {"BossFar", "BossFollow", 0.02f, 20.0f, -1.6f},
        {"HalfScaleFollow", "SmartFollow", 0.5f, 460.0f, 6.0f},
        {"HalfScaleBoss", "BossFollow", 0.5f, 480.0f, -40.0f},
        {"ZeroScaleFollow", "SmartFollow", 0.0f, 949.0f, 6.0f},
        {"ZeroScaleNotScaled", "SmartFollow", 0.0f, 18.98f, 0.0f},
        {"NegativeScaleBoss", "BossFollow", -1.0f, 930.0f, -40.0f},
    };
    std::vector<json> movers;
    for (const ScaledBandCase& row : cases) {
        movers.push_back(Mover(row.name, row.pattern, {0.0f, 0.0f, row.z},
                               {{"EnemyFollowSpeed_Normal", 6},
                                {"EnemyFollowSpeed_Faster", 12},
                                {"BandScale", row.scale}}));
    }
    LoadWith({}, movers);
    for (const ScaledBandCase& row : cases) Start(row.name);
    Frames(1);
    for (const ScaledBandCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(At(row.name).z - row.z, row.speed * kFrame, 1e-3f);
    }
    // Nothing of these came within the spiral's scaled 17.4, so circling is still allowed.
    EXPECT_TRUE(MoveForward::StopRotate);
}

struct PathCase {
    const char* pattern;
    float startZ;
    float seconds;
    float z;
    float tolerance;  // one frame's step at the speed it ends with, and float rounding
};

TEST_F(MovementPatternTest, FollowerAndBossPathsOverTime) {
    // The follower: 30/s up to 950, then 60/s; one that lands on 950 exactly (half-metre steps
    // from 920) rests there while the player stands. The boss: 80/s down to 950, 40/s down to
    // 920, where it rests.
    const PathCase cases[] = {
        {"SmartFollow", 920.25f, 0.5f, 935.25f, 0.01f},
        {"SmartFollow", 920.25f, 2.0f, 1010.25f, 0.01f},
        {"SmartFollow", 920.0f, 2.0f, 950.0f, 0.0f},
        {"BossFollow", 1000.0f, 0.5f, 960.0f, 0.01f},
        {"BossFollow", 1000.0f, 2.0f, 919.67f, 0.35f},
        {"BossFollow", 1000.0f, 4.0f, 919.67f, 0.35f},
    };
    for (const PathCase& row : cases) {
        SCOPED_TRACE(std::string(row.pattern) + " after " + std::to_string(row.seconds) + " s");
        LoadWith({}, {Mover("M", row.pattern, {0.0f, 0.0f, row.startZ},
                            {{"EnemyFollowSpeed_Normal", 30}, {"EnemyFollowSpeed_Faster", 60}})});
        Start("M");
        Seconds(row.seconds);
        EXPECT_NEAR(At("M").z, row.z, row.tolerance);
        EXPECT_EQ(At("M").x, 0.0f) << "along z only";
        EXPECT_EQ(At("M").y, 0.0f) << "along z only";
    }
}

TEST_F(MovementPatternTest, AWaypointWalkerVisitsItsPointsInOrderThenFollowsForGood) {
    LoadWith({}, {Point("W1", {3, 0, 936}), Point("W2", {6, 0, 936}), Point("W3", {6, 0, 930}),
                  Mover("M", "WaypointFollow", {3, 0, 930},
                        {{"WaypointMoveSped", 6},
                         {"EnemyFollowSpeed_Normal", 4},
                         {"EnemyFollowSpeed_Faster", 8},
                         {"Waypoint", {{{"ref", "W1"}}, {{"ref", "W2"}}, {{"ref", "W3"}}}}})});
    MoveForward& mover = *On<MoveForward>("M");
    Start("M");
    struct Stage {
        float seconds;  // since the start
        Vector3 position;
        int index;
        bool following;
    };
    // 6 m, 3 m and 6 m at 6 m/s: the points are reached at 1 s, 1.5 s and 2.5 s; from there on
    // the walker, about 930 from the player, follows at the near speed of 4/s.
    const Stage stages[] = {
        {0.5f, {3, 0, 933}, 0, false}, {1.25f, {4.5, 0, 936}, 1, false},
        {2.0f, {6, 0, 933}, 2, false}, {2.6f, {6, 0, 930.4f}, 2, true},
        {3.5f, {6, 0, 934}, 2, true},  {5.0f, {6, 0, 940}, 2, true},
    };
    float elapsed = 0.0f;
    for (const Stage& stage : stages) {
        Seconds(stage.seconds - elapsed);
        elapsed = stage.seconds;
        SCOPED_TRACE(std::to_string(stage.seconds) + " s");
        EXPECT_LT(glm::distance(At("M"), stage.position), 0.12f)
            << At("M").x << ", " << At("M").y << ", " << At("M").z;
        EXPECT_EQ(mover.index, stage.index);
        EXPECT_EQ(mover.Smooth_Follow, stage.following);
    }
}

// The signed angle (degrees) swept about the z axis through CENTRE from FROM to TO.
float SweptDegrees(const Vector3& centre, const Vector3& from, const Vector3& to) {
    const glm::vec2 a(from.x - centre.x, from.y - centre.y);
    const glm::vec2 b(to.x - centre.x, to.y - centre.y);
    return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

float RadiusAbout(const Vector3& centre, const Vector3& at) {
    return glm::length(glm::vec2(at.x - centre.x, at.y - centre.y));
}

struct SpiralCase {
    const char* name;
    const char* pattern;
    float z;
    bool withCentre;
    float speed;  // along z
    int sense;    // +1 as the spiral far from the player, -1 the other way, 0 not at all
};

TEST_F(MovementPatternTest, SpiralsAdvanceWhileCirclingTheirCentreTheReverseOneBackwardsWhenNear) {
    const SpiralCase cases[] = {
        {"SpiralFar", "SpiralMove", 905.0f, true, 10.0f, +1},
        {"SpiralNear", "SpiralMove", 885.0f, true, 5.0f, +1},
        {"ReverseFar", "SpiralMoveReverse", 905.0f, true, 10.0f, +1},
        {"ReverseNear", "SpiralMoveReverse", 885.0f, true, 5.0f, -1},
        {"NoCentre", "SpiralMove", 905.0f, false, 10.0f, 0},
        {"SpiralOnEdge", "SpiralMove", 900.0f, true, 0.0f, 0},
    };
    const Vector3 hub{0.0f, 5.0f, 0.0f};
    std::vector<json> objects = {Point("Hub", hub)};
    for (const SpiralCase& row : cases) {
        json set = {{"EnemyFollowSpeed_Normal", 5}, {"EnemyFollowSpeed_Faster", 10}};
        if (row.withCentre) set["target"] = {{"ref", "Hub"}};
        objects.push_back(Mover(row.name, row.pattern, {0.0f, 0.0f, row.z}, set));
    }
    LoadWith({}, objects);
    // The mover on the 900 edge rests: it stands still, so it keeps resting.
    for (const SpiralCase& row : cases) Start(row.name);
    Seconds(1.0f);
    const float reference = SweptDegrees(hub, {0, 0, 0}, At("SpiralFar"));
    EXPECT_NEAR(std::abs(reference), 30.0f, 0.6f) << "30 degrees per second";
    for (const SpiralCase& row : cases) {
        SCOPED_TRACE(row.name);
        const Vector3 at = At(row.name);
        EXPECT_NEAR(at.z - row.z, row.speed, 0.01f);
        EXPECT_NEAR(RadiusAbout(hub, at), 5.0f, 1e-3f);
        EXPECT_NEAR(SweptDegrees(hub, {0, 0, 0}, at), reference * static_cast<float>(row.sense),
                    0.6f);
    }
}

TEST_F(MovementPatternTest, OneSpiralNearThePlayerStopsEverySpiralCirclingUntilAMoverWakes) {
    const json speeds = {{"EnemyFollowSpeed_Normal", 5},
                         {"EnemyFollowSpeed_Faster", 10},
                         {"target", {{"ref", "Hub"}}}};
    LoadWith({}, {Point("Hub", {0, 5, 0}), Mover("Far", "SpiralMove", {0, 0, 905}, speeds),
                  Mover("Close", "SpiralMoveReverse", {0, 0, 869}, speeds)});
    Start("Far");
    Start("Close");
    Frames(1);
    const Vector3 afterFirst = At("Far");
    Seconds(1.0f);
    EXPECT_FALSE(MoveForward::StopRotate);
    EXPECT_LT(std::abs(SweptDegrees({0, 5, 0}, afterFirst, At("Far"))), 1e-3f) << "no circling";
    EXPECT_NEAR(At("Far").z - afterFirst.z, 10.0f, 0.01f) << "still advancing";
    EXPECT_EQ(At("Close").z, 869.0f) << "the near one rests";

    // Out of the close band, the flag stays down...
    On<MoveForward>("Close")->EnemyFollowStart = false;
    Vector3 before = At("Far");
    Seconds(0.5f);
    EXPECT_LT(std::abs(SweptDegrees({0, 5, 0}, before, At("Far"))), 1e-3f);
    // ...until another mover wakes.
    GameObject::Create("Newcomer")->AddComponent<MoveForward>();
    EXPECT_TRUE(MoveForward::StopRotate);
    before = At("Far");
    Seconds(0.5f);
    EXPECT_NEAR(std::abs(SweptDegrees({0, 5, 0}, before, At("Far"))), 15.0f, 0.6f);
}

TEST_F(MovementPatternTest, AScaledSpiralWithinItsScaledNearEdgeStopsEverySpiralCircling) {
    const json scaled = {{"EnemyFollowSpeed_Normal", 5},
                         {"EnemyFollowSpeed_Faster", 10},
                         {"BandScale", 0.02},
                         {"target", {{"ref", "Hub"}}}};
    // The far spiral, with the bands as written, would rest this close: scaled, it circles.
    LoadWith({}, {Point("Hub", {0, 5, 0}), Mover("Far", "SpiralMove", {0, 0, 30}, scaled),
                  Mover("Close", "SpiralMoveReverse", {0, 0, 17.45f}, scaled)});
    Start("Far");
    Start("Close");
    Seconds(0.5f);
    EXPECT_TRUE(MoveForward::StopRotate) << "17.45 is outside 17.4";
    EXPECT_NEAR(std::abs(SweptDegrees({0, 5, 0}, {0, 0, 0}, At("Far"))), 15.0f, 0.6f);

    On<MoveForward>("Close")->GetTransform().SetPosition({0, 0, 17.3f});
    Frames(1);
    EXPECT_FALSE(MoveForward::StopRotate);
    const Vector3 before = At("Far");
    Seconds(0.5f);
    EXPECT_LT(std::abs(SweptDegrees({0, 5, 0}, before, At("Far"))), 1e-3f) << "no circling";
    EXPECT_NEAR(At("Far").z - before.z, 5.0f, 0.01f) << "still advancing";
}

TEST_F(MovementPatternTest, WithoutAPlayerMoversWaitAndFindItOnceItIsThere) {
    LoadWith({}, {Point("W1", {0, 0, 940}),
                  Mover("Follower", "SmartFollow", {0, 0, 920}, {{"EnemyFollowSpeed_Normal", 6}}),
                  Mover("Walker", "WaypointFollow", {0, 0, 930},
                        {{"WaypointMoveSped", 6}, {"Waypoint", {{{"ref", "W1"}}}}})});
    Named("Player")->SetTag("Untagged");
    Start("Follower");
    Start("Walker");
    Frames(10);
    EXPECT_EQ(At("Follower").z, 920.0f);
    EXPECT_EQ(At("Walker").z, 930.0f);
    EXPECT_FALSE(On<MoveForward>("Follower")->player);
    Named("Player")->SetTag("Player");
    Seconds(1.0f);
    EXPECT_NEAR(At("Follower").z, 926.0f, 0.01f);
    EXPECT_NEAR(At("Walker").z, 936.0f, 0.01f);
    EXPECT_EQ(On<MoveForward>("Follower")->player.Get(), &Named("Player")->GetTransform());
}

}  // namespace
}  // namespace dv::test
