/*
 * Covers how a Rigidbody behaves over time: falling, resting, sleeping, pausing, being pushed,
 * teleported, made kinematic and deactivated. Most tests drop or place a unit box above a floor
 * whose top is at y = 0, so a resting box has its centre at 0.5 and its top at 1. Engine time is
 * advanced in short runs between checks. Where the body itself and not just its Transform matters,
 * a ray cast down from above shows where physics has it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/core/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/physics/PhysicsFixture.h"

namespace dv {
namespace {

using test::PhysicsFixture;

class RigidbodyTest : public PhysicsFixture {};

// Where a ray cast straight down from high above X, Z first meets something.
float SurfaceBelow(float x, float z) {
    RaycastHit hit;
    // With no hit it returns a height far below anything in these scenes, so a comparison fails
    // clearly. The ray starts at y = 50, and whatever is tested must stay below that.
    if (!Physics::Raycast(Ray{{x, 50.0f, z}, {0.0f, -1.0f, 0.0f}}, hit)) return -1000.0f;
    return hit.point.y;
}

TEST_F(RigidbodyTest, DroppedBoxLandsOnTheFloorAndRests) {
    Floor();
    GameObject* box = Box("Crate", {0.0f, 3.0f, 0.0f});
    RunSeconds(0.4f);
    // Falling: the Transform follows the body.
    EXPECT_LT(Y(box), 2.5f);
    // The two bounds catch it in mid-air: lower than its start at 3, not yet at its resting height
    // of 0.5.
    EXPECT_GT(Y(box), 0.6f);
    RunSeconds(3.0f);
    EXPECT_NEAR(Y(box), 0.5f, 0.03f);
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->Velocity().y, 0.0f, 0.05f);
    EXPECT_NEAR(box->GetTransform().Position().x, 0.0f, 0.01f);
}

TEST_F(RigidbodyTest, APausedGameHoldsAFallingBodyInMidAirAndItFallsOnAfter) {
    Floor();
    GameObject* box = Box("Crate", {0.0f, 3.0f, 0.0f});
    const auto* body = box->GetComponent<Rigidbody>();
    RunSeconds(0.3f);
    const Vector3 held = box->GetTransform().Position();
    const Vector3 speed = body->Velocity();
    ASSERT_LT(speed.y, -1.0f);

    engine.SetPaused(true);
    RunSeconds(2.0f);
    // Exact equality on purpose: a paused body must not creep at all, and its velocity must
    // survive for the fall to go on.
    EXPECT_EQ(box->GetTransform().Position(), held);
    EXPECT_EQ(body->Velocity(), speed);

    engine.SetPaused(false);
    RunSeconds(0.1f);
    // The speed is negative, so the bound is the height it would reach in 0.1 s without speeding
    // up, plus 1 cm. A body restarted from rest would still be above it.
    EXPECT_LT(Y(box), held.y + speed.y * 0.1f + 0.01f) << "it goes on at the speed it had";
    EXPECT_GT(Y(box), 0.6f);
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndWakesWhenTold) {
    Floor();
    GameObject* box = Box("Crate", {0.0f, 0.5f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->IsSleeping());
    RunSeconds(3.0f);
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    // A push wakes it.
    body->AddForce({0.0f, 0.0f, 3.0f}, ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
    RunSeconds(0.2f);
    // At 3 m/s it would cover 0.6 m in 0.2 s; the lower bound leaves room for friction with the
    // floor.
    EXPECT_GT(box->GetTransform().Position().z, 0.2f);
}

TEST_F(RigidbodyTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
    Floor();
    GameObject* box = Box("Crate", {0.0f, 0.5f, 0.0f});
    RunSeconds(1.0f);
    box->GetTransform().SetPosition({5.0f, 0.5f, 0.0f});
    // Asked before any frame runs: the box's top is already at x = 5, and the old place shows bare
    // floor at 0.
    EXPECT_NEAR(SurfaceBelow(5.0f, 0.0f), 1.0f, 0.01f);
    EXPECT_NEAR(SurfaceBelow(0.0f, 0.0f), 0.0f, 0.01f);
    RunSeconds(0.5f);
    // Frames have run since the move, so this shows that the body did not pull the Transform back
    // to its old place.
    EXPECT_NEAR(box->GetTransform().Position().x, 5.0f, 0.01f);
}

TEST_F(RigidbodyTest, SleepingBodyFallsWhenTheFloorUnderItGoes) {
    GameObject* floor = Floor();
    GameObject* box = Box("Crate", {0.0f, 0.5f, 0.0f});
    RunSeconds(3.0f);
    // The box has to be asleep here, or the test would not show that removing its support wakes
    // it.
    ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
    Object::Destroy(floor);
    RunSeconds(0.5f);
    EXPECT_LT(Y(box), -0.3f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step of (10, 0, 0) on 2 kg
};

// Test names, not bytes, in failure messages.
void PrintTo(const ForceCase& row, std::ostream* out) {
    *out << row.name;
}

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

// Pushes once, in the first FixedUpdate, as game code does.
class Pusher : public Behaviour {
public:
    explicit Pusher(ForceMode pushMode) : mode(pushMode) {}
    bool pushed = false;

protected:
    void FixedUpdate() override {
        // The flag keeps the push to a single step; a push in each step would add up and spoil the
        // expected speed.
        if (pushed) return;
        GetComponent<Rigidbody>()->AddForce({10.0f, 0.0f, 0.0f}, mode);
        pushed = true;
    }

private:
    ForceMode mode;
};

TEST_P(ForceModeTest, GivesTheExpectedVelocityChangeOverOneStep) {
    GameObject* body = Box("Body", {0.0f, 10.0f, 0.0f}, 2.0f);
    auto* rigidbody = body->GetComponent<Rigidbody>();
    // Without this, gravity would show up in the vertical velocity, which must stay at zero.
    rigidbody->SetUseGravity(false);
    auto* pusher = body->AddComponent<Pusher>(GetParam().mode);
    // At 60 frames a second a frame holds at most one 0.02 s step.
    while (!pusher->pushed) engine.Tick();
    // The loop stopped right after the frame that pushed, so exactly one step has acted on the
    // body. A fixed number of ticks would not do, as a 1/60 s frame can pass without a step.
    EXPECT_NEAR(rigidbody->Velocity().x, GetParam().expectedSpeed, 1e-4f);
    EXPECT_NEAR(rigidbody->Velocity().y, 0.0f, 1e-6f);
}

// For 10 on 2 kg over 0.02 s: Force gives 10 * 0.02 / 2 = 0.1, Acceleration leaves out the mass
// for 0.2, Impulse leaves out the time for 5, and VelocityChange leaves out both for 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange,
                                                     10.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(RigidbodyTest, ExplosionPushesNearBodiesMoreThanFarOnesAndNoneBeyondTheRadius) {
    const Vector3 blast{0.0f, 1.0f, 0.0f};
    GameObject* near = Box("Near", {2.0f, 1.0f, 0.0f});
    GameObject* far = Box("Far", {-5.0f, 1.0f, 0.0f});
    GameObject* beyond = Box("Beyond", {0.0f, 1.0f, 9.0f});
    for (GameObject* box : {near, far, beyond}) {
        box->GetComponent<Rigidbody>()->SetUseGravity(false);
        // The blast reaches 7 m; the boxes stand 2, 5 and 9 m away, so the last must be left
        // alone.
        box->GetComponent<Rigidbody>()->AddExplosionForce(20.0f, blast, 7.0f, 1.0f,
                                                          ForceMode::Impulse);
    }
    // Read with no frame in between: an impulse changes the velocity at once.
    const Vector3 nearVelocity = near->GetComponent<Rigidbody>()->Velocity();
    const Vector3 farVelocity = far->GetComponent<Rigidbody>()->Velocity();
    EXPECT_GT(nearVelocity.x, 0.0f);
    EXPECT_LT(farVelocity.x, 0.0f);
    EXPECT_GT(glm::length(nearVelocity), 2.0f * glm::length(farVelocity));
    // Level with the blast, yet thrown upwards.
    EXPECT_GT(nearVelocity.y, 0.0f);
    EXPECT_GT(farVelocity.y, 0.0f);
    EXPECT_EQ(glm::length(beyond->GetComponent<Rigidbody>()->Velocity()), 0.0f);
    RunSeconds(0.5f);
    EXPECT_GT(Y(near), 1.2f);
    EXPECT_NEAR(Y(beyond), 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, SwitchingKinematicAndBackKeepsTheBodyWorking) {
    Floor();
    GameObject* box = Box("Crate", {0.0f, 5.0f, 0.0f});
    auto* body = box->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Y(box), 5.0f);

    body->SetIsKinematic(false);
    RunSeconds(0.5f);
    EXPECT_LT(Y(box), 4.0f);
    EXPECT_LT(body->Velocity().y, -1.0f);

    body->SetIsKinematic(true);
    // Moved while kinematic: the Transform must hold this exact place through the frames that
    // follow, with no gravity acting.
    box->GetTransform().SetPosition({3.0f, 8.0f, 0.0f});
    RunSeconds(0.5f);
    EXPECT_EQ(box->GetTransform().Position(), Vector3(3.0f, 8.0f, 0.0f));
    // The body itself went along with its Transform.
    EXPECT_NEAR(SurfaceBelow(3.0f, 0.0f), 8.5f, 0.01f);

    body->SetIsKinematic(false);
    RunSeconds(3.0f);
    // Back to dynamic, it falls from where it was moved to and lands at x = 3, not at its old x =
    // 0.
    EXPECT_NEAR(Y(box), 0.5f, 0.03f);
    EXPECT_NEAR(box->GetTransform().Position().x, 3.0f, 0.05f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesDynamicBodiesAside) {
    Floor();
    GameObject* crate = Box("Crate", {2.0f, 0.5f, 0.0f});
    GameObject* pusher = Box("Pusher", {-1.0f, 0.5f, 0.0f});
    auto* body = pusher->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    for (int frame = 1; frame <= 60; ++frame) {
        // Moves 5 cm a frame, ending at x = 2 after 60 frames, right where the crate began.
        body->MovePosition({-1.0f + 0.05f * static_cast<float>(frame), 0.5f, 0.0f});
        engine.Tick();
    }
    // The tolerance is just over one frame's move, so the body may lag the last target slightly.
    EXPECT_NEAR(pusher->GetTransform().Position().x, 2.0f, 0.06f);
    // The pusher's front face ends near 2.5, so a crate shoved ahead of it has its centre near 3.
    EXPECT_GT(crate->GetTransform().Position().x, 2.8f);
}

TEST_F(RigidbodyTest, BodyOfADeactivatedObjectLeavesTheWorldAndComesBack) {
    Floor();
    GameObject* box = Box("Crate", {0.0f, 0.5f, 0.0f});
    RunSeconds(0.2f);
    box->SetActive(false);
    // No frame runs after the deactivation; the ray must already pass through to the floor.
    EXPECT_NEAR(SurfaceBelow(0.0f, 0.0f), 0.0f, 0.01f);
    box->GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    box->SetActive(true);
    // The move made while inactive counts as soon as the object returns: its centre is at 4, so
    // its top is at 4.5.
    EXPECT_NEAR(SurfaceBelow(0.0f, 0.0f), 4.5f, 0.01f);
    RunSeconds(3.0f);
    EXPECT_NEAR(Y(box), 0.5f, 0.03f);
}

}  // namespace
}  // namespace dv
