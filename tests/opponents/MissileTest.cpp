/*
 * Checks what a missile does on contact, depending on whose it is and what it meets. One fixture
 * moves a kinematic missile by hand into a trigger zone and looks at which objects are left. The
 * others launch a dynamic missile by velocity and watch the camera's shake, or run the same strike
 * with no shake on the camera. The level must be loaded before a missile is moved or launched,
 * since both act on objects found by name.
 */
#include <gtest/gtest.h>

#include <string>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/CameraShake.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

// A missile flown into the "Hit" zone of an opponent standing 3 m ahead of it.
class MissileTest : public OpponentLevel, public ::testing::WithParamInterface<bool> {
protected:
    void FlyIn(bool isPlayer) {
        const json missile = {
            {"name", "Missile"},
            {"position", {0, 2, 5}},
            {"components",
             {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
              {{"type", "SphereCollider"}, {"radius", 0.2}},
              {{"type", "MizzileHitEffect"},
               {"Isplayer", isPlayer},
               {"HitEffect", {{"prefab", "MissileHit"}}}}}}};
        const json opponent = {
            {"name", "Chopper"},
            {"position", {0, 2, 8}},
            {"children",
             {{{"name", "HitZone"},
               {"tag", "Hit"},
               {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}}};
        LoadWith({}, {missile, opponent});
        Transform& flying = Named("Missile")->GetTransform();
        // Thirty steps of 0.1 m carry it from z 5 to z 8, the centre of the zone. A frame runs
        // after each step, so physics sees the approach instead of one jump.
        for (int frame = 0; frame < 30; ++frame) {
            flying.SetPosition(flying.Position() + Vector3(0.0f, 0.0f, 0.1f));
            Frames(1);
        }
    }
};

TEST_P(MissileTest, OnlyThePlayersMissileDestroysWhatItHits) {
    const bool isPlayer = GetParam();
    FlyIn(isPlayer);
    // One comparison serves both rows: the opponent must be gone for the player's missile and
    // still there for the enemy's.
    EXPECT_EQ(Named("Chopper") == nullptr, isPlayer);
    EXPECT_NE(Named("Missile"), nullptr) << "the missile itself flies on";
    EXPECT_EQ(Named("MissileHit") != nullptr, isPlayer);
    // Just past the effect's 3 s. In the enemy's row no effect was spawned, so the last check
    // holds there from the start.
    Seconds(3.1f);
    EXPECT_EQ(Named("MissileHit"), nullptr) << "the impact effect lasts 3 s";
}

INSTANTIATE_TEST_SUITE_P(Owners, MissileTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Player" : "Enemy"; });

struct ShakeCase {
    const char* name;
    bool isPlayer;    // the missile is the player's
    const char* tag;  // of what it flies into
    bool zone;        // a trigger zone rather than a solid body
    bool shakes;
};

// A missile body flying at 10 m/s into something 6 m ahead; the camera carries a shake.
class MissileShakeTest : public OpponentLevel, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(MissileShakeTest, StrikingThePlayerOrThePlayersStrikeShakesTheCamera) {
    const ShakeCase row = GetParam();
    // Not kinematic and without gravity, so the velocity set below carries it in a straight line
    // at a constant height.
    const json missile = {{"name", "Missile"},
                          {"position", {0, 1, 16}},
                          {"components",
                           {{{"type", "Rigidbody"}, {"useGravity", false}},
                            {{"type", "SphereCollider"}, {"radius", 0.2}},
                            {{"type", "MizzileHitEffect"}, {"Isplayer", row.isPlayer}}}}};
    // The Rigidbody sits on the root and the collider on a child. A trigger zone is recognised by
    // the child's tag, so that is the only place a zone row sets it.
    json struck = {
        {"name", "Struck"},
        {"position", {0, 1, 10}},
        {"components", {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}}}},
        {"children",
         {{{"name", "Shape"},
           {"tag", row.tag},
           {"components",
            {{{"type", "CapsuleCollider"},
              {"radius", 0.35},
              {"height", 1.8},
              {"isTrigger", row.zone}}}}}}}};
    if (!row.zone) {
        // The player's own body: the tag on the body's object, which a collision reports.
        struck["tag"] = row.tag;
    }
    LoadWith({}, {missile, struck});
    // Added after loading and before the launch, so the component is in place when the strike
    // comes.
    auto& shake = *Named("Main Camera")->AddComponent<QX::CameraShake>();
    On<Rigidbody>("Missile")->SetVelocity({0, 0, -10});
    float most = 0.0f;
    // The surfaces start 6 - 0.2 - 0.35 = 5.45 m apart, so at 10 m/s they meet after about 0.55 s,
    // near frame 33. The other 27 or so frames let the stress fade to nothing. The peak is kept
    // frame by frame because the final value is zero in every row.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        most = std::max(most, shake.Stress());
    }
    EXPECT_EQ(most > 0.0f, row.shakes);
    if (row.shakes) {
        // The stress is read after a frame has run and may already have faded a little, hence the
        // tolerance.
        EXPECT_NEAR(most, 0.3f, 0.03f) << "one impact's stress, fading";
    }
    EXPECT_EQ(shake.Stress(), 0.0f) << "and gone";
}

// A solid player body shakes the camera whichever side fired, whereas a "Hit" zone does so only
// for the player's missile. The untagged wall shows that a solid contact alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Contacts, MissileShakeTest,
    ::testing::Values(ShakeCase{"EnemysIntoThePlayer", false, "Player", false, true},
                      ShakeCase{"PlayersIntoThePlayer", true, "Player", false, true},
                      ShakeCase{"EnemysIntoAWall", false, "Untagged", false, false},
                      ShakeCase{"PlayersIntoAHitZone", true, "Hit", true, true},
                      ShakeCase{"EnemysIntoAHitZone", false, "Hit", true, false}),
    [](const auto& row) { return std::string(row.param.name); });

// The camera here carries no CameraShake, so a strike on the player has to get by without one.
class MissileWithoutShakeTest : public OpponentLevel {};

TEST_F(MissileWithoutShakeTest, AMissileStrikingThePlayerDoesNoHarm) {
    const json missile = {{"name", "Missile"},
                          {"position", {0, 1, 16}},
                          {"components",
                           {{{"type", "Rigidbody"}, {"useGravity", false}},
                            {{"type", "SphereCollider"}, {"radius", 0.2}},
                            {{"type", "MizzileHitEffect"}}}}};
    const json body = {{"name", "Body"},
                       {"tag", "Player"},
                       {"position", {0, 1, 10}},
                       {"components",
                        {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                         {{"type", "CapsuleCollider"}, {"radius", 0.35}, {"height", 1.8}}}}};
    LoadWith({}, {missile, body});
    On<Rigidbody>("Missile")->SetVelocity({0, 0, -10});
    Seconds(1.0f);
    // Contact comes near z 10.55 after about 0.55 s, well inside the second that has run.
    EXPECT_LT(Named("Missile")->GetTransform().Position().z, 12.0f) << "it did strike";
    EXPECT_NE(Named("Body"), nullptr);
}

}  // namespace
}  // namespace dv::test
