/*
 * Checks which objects hear about physical contacts, how often and with what details, by running
 * small scenes through the physics world. Receivers given a ContactRecorder append to one shared
 * log, as entries of the form receiver, event, other object, such as "Gate.TriggerEnter:Ball". The
 * tests build a scene, run it for a set time, then count exact entries and often the size of the
 * log too, so an unexpected extra event fails as surely as a missing one. Table rows supply the
 * scenes for triggers, for pairs of body kinds and for reactions inside a callback.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/physics/PhysicsFixture.h"

namespace dv {
namespace {

using test::ContactRecorder;
using test::PhysicsFixture;
using Log = std::vector<std::string>;

// Adds exact counting to the fixture whose log the recorders write to. The parameterised suites
// below derive from it, so their bodies use the same log and helpers.
class ContactTest : public PhysicsFixture {
protected:
    // Matches whole entries, not parts of them. Objects that share a name are counted together:
    // three objects called "Target" entered by one ball give 3.
    long Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
};

// Moves its object by VELOCITY every fixed step: through its Transform, or with MovePosition.
class Mover : public Behaviour {
public:
    // The speed is in metres per second. The flag picks the way of moving, so one class can show
    // that both ways lead to the same trigger events.
    Mover(const Vector3& speed, bool useMovePosition) : velocity(speed), move(useMovePosition) {}

protected:
    void FixedUpdate() override {
        // The factor is the fixed step in seconds, so the speed holds only while the step is 0.02
        // s. At 5 m/s the object advances 0.1 m per step.
        const Vector3 next = GetTransform().Position() + velocity * 0.02f;
        if (move) {
            // This way needs a Rigidbody on the same object. The Transform way below does not,
            // which lets a collider without a body be moved as well.
            GetComponent<Rigidbody>()->MovePosition(next);
        } else {
            GetTransform().SetPosition(next);
        }
    }

private:
    Vector3 velocity;
    bool move;
};

// One scene for TriggerTest together with the complete list of entries it must leave in the log.
// The order of the list does not matter, since the entries are counted one by one.
struct TriggerCase {
    const char* name;
    // Builds a mover that crosses a gate at the origin within two seconds; names the receivers
    // that must each hear one enter and one exit.
    std::function<void(ContactTest&, Log&)> build;
    std::vector<std::string> expected;
};

// Test names, not bytes, in failure messages.
void PrintTo(const TriggerCase& row, std::ostream* out) {
    *out << row.name;
}

// Makes a wall 4 m wide and high but only 0.5 m thick along z, centred on the origin, so it spans
// z = -0.25 to 0.25. Without the kinematic body it is a static collider.
GameObject* Gate(Log& log, bool trigger, bool kinematicBody) {
    GameObject* gate = GameObject::Create("Gate");
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({4.0f, 4.0f, 0.5f});
    box->SetIsTrigger(trigger);
    if (kinematicBody) gate->AddComponent<Rigidbody>()->SetIsKinematic(true);
    gate->AddComponent<ContactRecorder>(log);
    return gate;
}

// Starts 4 m in front of the gate and flies along +z at 5 m/s. After 2 s it has covered 10 m and
// stands at z = 6, well past the gate, so there is time for both the enter and the exit. Its 0.1 m
// steps are shorter than the gate is thick, so no step can jump over it.
GameObject* KinematicMover(Log& log, const char* name, bool trigger, bool useMovePosition) {
    GameObject* mover = GameObject::Create(name);
    mover->GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
    mover->AddComponent<SphereCollider>()->SetIsTrigger(trigger);
    // Being kinematic keeps gravity from pulling it below the gate on the way.
    mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    mover->AddComponent<Mover>(Vector3(0.0f, 0.0f, 5.0f), useMovePosition);
    mover->AddComponent<ContactRecorder>(log);
    return mover;
}

const TriggerCase kTriggerCases[] = {
    {"DynamicBodyFallsThroughAStaticTrigger",
     [](ContactTest&, Log& log) {
         GameObject* gate = Gate(log, true, false);
         // Lays the gate flat, its thin side facing up, so that the ball falling along y crosses
         // the 0.5 m thickness.
         gate->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
         GameObject* ball = GameObject::Create("Ball");
         ball->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
         ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
         ball->AddComponent<Rigidbody>();
         ball->AddComponent<ContactRecorder>(log);
     },
     {"Gate.TriggerEnter:Ball", "Ball.TriggerEnter:Gate", "Gate.TriggerExit:Ball",
      "Ball.TriggerExit:Gate"}},
    {"KinematicBodyMovedByItsTransformThroughAStaticTrigger",
     [](ContactTest&, Log& log) {
         Gate(log, true, false);
         KinematicMover(log, "Cart", false, false);
     },
     {"Gate.TriggerEnter:Cart", "Cart.TriggerEnter:Gate", "Gate.TriggerExit:Cart",
      "Cart.TriggerExit:Gate"}},
    {"KinematicBodyMovedWithMovePositionThroughAStaticTrigger",
     [](ContactTest&, Log& log) {
         Gate(log, true, false);
         KinematicMover(log, "Cart", false, true);
     },
     {"Gate.TriggerEnter:Cart", "Cart.TriggerEnter:Gate", "Gate.TriggerExit:Cart",
      "Cart.TriggerExit:Gate"}},
    {"TriggerOnAMovingKinematicKnifeThroughAKinematicSoldier",
     [](ContactTest&, Log& log) {
         // Here the gate is the solid side with a kinematic body, and the trigger is on the moving
         // side.
         GameObject* soldier = Gate(log, false, true);
         soldier->SetName("Soldier");
         // The blade is a child; the knife's body (on the root) hears its contacts too.
         GameObject* knife = KinematicMover(log, "Knife", false, false);
         // With the root's own sphere switched off, the blade is the only collider that can touch
         // the soldier. Whatever the knife hears must then have come up from its child.
         knife->GetComponent<SphereCollider>()->SetEnabled(false);
         GameObject* blade = GameObject::Create("Blade");
         // Passing false keeps the blade's local position of zero, so it rides at the knife's
         // position instead of staying at the world origin, inside the soldier.
         blade->GetTransform().SetParent(&knife->GetTransform(), false);
         blade->AddComponent<BoxCollider>()->SetIsTrigger(true);
         blade->AddComponent<ContactRecorder>(log);
     },
     {"Blade.TriggerEnter:Soldier", "Knife.TriggerEnter:Soldier", "Soldier.TriggerEnter:Blade",
      "Blade.TriggerExit:Soldier", "Knife.TriggerExit:Soldier", "Soldier.TriggerExit:Blade"}},
};

// Joins the fixture with the parameter source, so a single TEST_P body can run every row on a
// fresh log.
class TriggerTest : public ContactTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTest, EntersAndExitsOnceOnEverySide) {
    GetParam().build(*this, log);
    RunSeconds(2.0f);
    for (const std::string& entry : GetParam().expected) {
        EXPECT_EQ(Count(entry), 1) << entry;
    }
    // Together with the counts of one above, this proves that nothing else was logged, such as a
    // second enter or an entry for the wrong receiver.
    EXPECT_EQ(log.size(), GetParam().expected.size());
}

// The row's name becomes the end of the test's name, so it has to be unique within the table and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Movers, TriggerTest, ::testing::ValuesIn(kTriggerCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The gate reaches 2 m below the origin and so overlaps the floor from the start. Neither has a
// body, and such a pair must produce no event even though one of them is a trigger.
TEST_F(ContactTest, StaticTriggerTouchingStaticShapesStaysQuiet) {
    Floor()->AddComponent<ContactRecorder>(log);
    Gate(log, true, false);
    RunSeconds(0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactTest, CollisionEnterReachesBothSidesOnceWithTheImpact) {
    GameObject* floor = Floor();
    auto* floorRecorder = floor->AddComponent<ContactRecorder>(log);
    // The crate's centre starts at 2.5 and comes to rest at 0.5, which gives the 2 m fall used for
    // the impact speed below.
    GameObject* box = Box("Crate", {0.0f, 2.5f, 0.0f});
    auto* boxRecorder = box->AddComponent<ContactRecorder>(log);
    RunSeconds(2.0f);
    EXPECT_EQ(Count("Crate.CollisionEnter:Floor"), 1);
    EXPECT_EQ(Count("Floor.CollisionEnter:Crate"), 1);
    // Two entries in all: the crate lies on the floor for the rest of the run without entering
    // again.
    EXPECT_EQ(log.size(), 2u);

    const Collision& onBox = boxRecorder->last;
    EXPECT_EQ(onBox.collider, floor->GetComponent<Collider>());
    // The floor has only a collider, so there is no body to name. The object is still filled in.
    EXPECT_EQ(onBox.rigidbody, nullptr);
    EXPECT_EQ(onBox.gameObject, floor);
    // A fall of 2 m hits at about 6.3 m/s; seen from the box the floor comes up at it.
    EXPECT_NEAR(onBox.relativeVelocity.y, 6.2f, 0.5f);
    // Asserted rather than expected, because reading the front of an empty list is undefined.
    ASSERT_FALSE(onBox.contacts.empty());
    EXPECT_GT(onBox.contacts.front().normal.y, 0.9f);
    EXPECT_EQ(onBox.contacts.front().thisCollider, box->GetComponent<Collider>());

    // The floor's view mirrors the crate's: the other side now has a body, and both the relative
    // velocity and the normal point down instead of up.
    const Collision& onFloor = floorRecorder->last;
    EXPECT_EQ(onFloor.rigidbody, box->GetComponent<Rigidbody>());
    EXPECT_EQ(onFloor.gameObject, box);
    EXPECT_LT(onFloor.relativeVelocity.y, -5.7f);
    ASSERT_FALSE(onFloor.contacts.empty());
    EXPECT_LT(onFloor.contacts.front().normal.y, -0.9f);
}

// What a side of a solid pair is: a collider with no body, a kinematic body, a dynamic body
// without gravity, or one whose every axis is frozen, which only its Transform moves.
enum class Kind { Static, Kinematic, Dynamic, Frozen };

// One ordered pair of kinds. The order matters because only the mover is driven, so kinematic into
// dynamic and dynamic into kinematic are separate rows.
struct BodyPairCase {
    const char* name;
    Kind mover;   // flown by its Transform into the target
    Kind target;  // resting in its path
    bool reports;
};

void PrintTo(const BodyPairCase& row, std::ostream* out) {
    *out << row.name;
}

// Builds a sphere of 0.5 m radius that hangs where it is put: gravity is off for those with a
// body, so no floor is needed and no other contact can enter the log.
GameObject* Solid(Log& log, const char* name, Kind kind, const Vector3& position) {
    GameObject* solid = GameObject::Create(name);
    solid->GetTransform().SetPosition(position);
    solid->AddComponent<SphereCollider>()->SetRadius(0.5f);
    solid->AddComponent<ContactRecorder>(log);
    // Leaves before a Rigidbody is added, since having none is what makes the object static.
    if (kind == Kind::Static) return solid;
    auto* body = solid->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(kind == Kind::Kinematic);
    if (kind == Kind::Frozen) body->SetConstraints(RigidbodyConstraints::FreezeAll);
    return solid;
}

// A pair reports its contact when at least one side is moved by forces, as a frozen dynamic
// body still is; two sides that nothing pushes are never worked out.
const BodyPairCase kBodyPairs[] = {
    {"DynamicIntoKinematic", Kind::Dynamic, Kind::Kinematic, true},
    {"FrozenIntoKinematic", Kind::Frozen, Kind::Kinematic, true},
    {"FrozenIntoStatic", Kind::Frozen, Kind::Static, true},
    {"KinematicIntoDynamic", Kind::Kinematic, Kind::Dynamic, true},
    {"KinematicIntoKinematic", Kind::Kinematic, Kind::Kinematic, false},
    {"KinematicIntoStatic", Kind::Kinematic, Kind::Static, false},
    {"StaticIntoKinematic", Kind::Static, Kind::Kinematic, false},
};

class BodyPairTest : public ContactTest, public ::testing::WithParamInterface<BodyPairCase> {};

TEST_P(BodyPairTest, ReportsTheContactOnBothSidesOnlyWhenASideIsMovedByForces) {
    const BodyPairCase row = GetParam();
    GameObject* mover = Solid(log, "Mover", row.mover, {0.0f, 1.0f, -3.0f});
    // At 4 m/s the mover goes 0.08 m per step. The two radii add up to 1 m, so the spheres meet
    // when it reaches z = -1, after about 0.5 s of the 1 s run.
    mover->AddComponent<Mover>(Vector3(0.0f, 0.0f, 4.0f), false);
    Solid(log, "Target", row.target, {0.0f, 1.0f, 0.0f});
    RunSeconds(1.0f);
    EXPECT_EQ(Count("Mover.CollisionEnter:Target"), row.reports ? 1 : 0);
    EXPECT_EQ(Count("Target.CollisionEnter:Mover"), row.reports ? 1 : 0);
    // For pairs that must stay silent this also rules out events of another kind, which the two
    // counts would miss.
    EXPECT_EQ(log.size(), row.reports ? 2u : 0u);
    if (row.mover == Kind::Frozen) {
        // The contact pushes it nowhere: it stays where its Transform puts it.
        EXPECT_EQ(mover->GetComponent<Rigidbody>()->Velocity(), Vector3(0.0f));
        // 50 steps of 0.08 m are 4 m, from z = -3 to z = 1, so it went straight through the target
        // without being held back.
        EXPECT_NEAR(mover->GetTransform().Position().z, 1.0f, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BodyPairTest, ::testing::ValuesIn(kBodyPairs),
                         [](const auto& row) { return std::string(row.param.name); });

// The crate has a body but no collider, and the lid has a collider but no body. One landing must
// be heard by both, each under its own name.
TEST_F(ContactTest, ChildColliderContactsReachTheBodysObject) {
    Floor();
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<ContactRecorder>(log);
    GameObject* lid = GameObject::Create("Lid");
    lid->GetTransform().SetParent(&crate->GetTransform(), false);
    lid->AddComponent<BoxCollider>();
    lid->AddComponent<ContactRecorder>(log);
    RunSeconds(2.0f);
    EXPECT_EQ(Count("Crate.CollisionEnter:Floor"), 1);
    EXPECT_EQ(Count("Lid.CollisionEnter:Floor"), 1);
    // The lid sits at the crate's own position, so the crate rests with its centre half a box
    // above the floor.
    EXPECT_NEAR(Y(crate), 0.5f, 0.03f);
}

// A body landing on two child colliders at once: each child's pair begins on its own, with the
// points under that child only, seen from it.
TEST_F(ContactTest, EachChildColliderGetsOnlyItsOwnPointsOfALanding) {
    Floor();
    GameObject* bench = GameObject::Create("Bench");
    bench->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    bench->AddComponent<Rigidbody>();
    struct Leg {
        const char* name;
        float x;
        ContactRecorder* recorder;
    };
    // The legs stand 3 m apart, so a contact point credited to the wrong leg falls far outside the
    // range checked below.
    Leg legs[] = {{"Left", -1.5f, nullptr}, {"Right", 1.5f, nullptr}};
    for (Leg& leg : legs) {
        GameObject* part = GameObject::Create(leg.name);
        part->GetTransform().SetParent(&bench->GetTransform(), false);
        part->GetTransform().SetLocalPosition({leg.x, 0.0f, 0.0f});
        part->AddComponent<BoxCollider>();
        leg.recorder = part->AddComponent<ContactRecorder>(log);
    }
    RunSeconds(1.5f);
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.name);
        EXPECT_EQ(Count(std::string(leg.name) + ".CollisionEnter:Floor"), 1);
        const Collision& landing = leg.recorder->last;
        ASSERT_FALSE(landing.contacts.empty());
        for (const ContactPoint& point : landing.contacts) {
            EXPECT_EQ(point.thisCollider, leg.recorder->GetComponent<Collider>());
            EXPECT_EQ(point.otherCollider, landing.collider);
            // A leg reaches 0.5 m to either side of its centre, and 0.05 m is left for tolerance:
            // the left leg accepts x from -2.05 to -0.95.
            EXPECT_NEAR(point.point.x, leg.x, 0.55f);
            EXPECT_GT(point.normal.y, 0.9f);
        }
    }
}

TEST_F(ContactTest, IgnoredLayersPassThroughEachOtherFromTheNextStepOn) {
    // Puts the floor on layer 9. The barrel is never given a layer and acts as the control that
    // must keep standing.
    Floor(9);
    GameObject* crate = Box("Crate", {0.0f, 0.5f, 0.0f});
    crate->SetLayer(8);
    GameObject* barrel = Box("Barrel", {3.0f, 0.5f, 0.0f});
    GameObject* sack = Box("Sack", {-3.0f, 0.5f, 0.0f});
    RunSeconds(0.5f);
    // Shows that layers 8 and 9 do collide beforehand, so the later fall can only come from the
    // ignore call.
    EXPECT_NEAR(Y(crate), 0.5f, 0.03f);

    Physics::IgnoreLayerCollision(8, 9);
    // Asked in the opposite order to the call above, because ignoring a pair of layers works both
    // ways.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 9));
    // A layer changed at run time counts too.
    sack->SetLayer(8);
    RunSeconds(1.0f);
    // One second of free fall is about 4.9 m, so a crate that was let through ends near -4.4, far
    // beyond the limit.
    EXPECT_LT(Y(crate), -2.0f);
    EXPECT_LT(Y(sack), -2.0f);
    EXPECT_NEAR(Y(barrel), 0.5f, 0.03f);
}

// Reacts to its first trigger enter with ACTION on its own object.
class OnEnterDo : public Behaviour {
public:
    explicit OnEnterDo(std::function<void(GameObject&)> onEnter) : action(std::move(onEnter)) {}
    int enters = 0;
    void OnTriggerEnter(Collider&) override {
        // The counter goes up before the action runs, so the action is not repeated on a later
        // enter. That matters when a target is switched back on: it must stay on.
        if (enters++ == 0) action(GetGameObject());
    }

private:
    std::function<void(GameObject&)> action;
};

// One thing a target may do to itself from within its own callback, and what must be left of it
// afterwards.
struct ReactionCase {
    const char* name;
    std::function<void(GameObject&)> action;
    bool targetSurvives;
    // The running total of the ball's enters, including the first three. It is not read when the
    // targets are destroyed.
    long entersAfterSwitchingBackOn;
};

// Test names, not bytes, in failure messages.
void PrintTo(const ReactionCase& row, std::ostream* out) {
    *out << row.name;
}

class TriggerReactionTest : public ContactTest,
                            public ::testing::WithParamInterface<ReactionCase> {};

// A ball of soldiers' triggers: the first one hit reacts inside its own OnTriggerEnter while
// the world is mid-dispatch; the sanitizer build checks nothing dangles.
TEST_P(TriggerReactionTest, ReactingInsideTheOwnTriggerEnterIsSafe) {
    Floor();
    // These references turn false once their object is destroyed, which is how survival is tested.
    // The plain pointers in the next list may be followed only if the targets survive.
    std::vector<Ref<GameObject>> targets;
    std::vector<OnEnterDo*> reactions;
    for (int i = 0; i < 3; ++i) {
        GameObject* target = GameObject::Create("Target");
        // The centres lie at x = 0, 0.2 and 0.4, so the triggers overlap and the falling ball
        // passes through all three.
        target->GetTransform().SetPosition({static_cast<float>(i) * 0.2f, 1.0f, 0.0f});
        target->AddComponent<SphereCollider>()->SetIsTrigger(true);
        reactions.push_back(target->AddComponent<OnEnterDo>(GetParam().action));
        targets.emplace_back(target);
    }
    GameObject* ball = Box("Ball", {0.0f, 3.0f, 0.0f});
    ball->AddComponent<ContactRecorder>(log);
    RunSeconds(2.0f);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(static_cast<bool>(targets[i]), GetParam().targetSurvives);
    }
    // The ball must hear of each target once, even of those that destroy or switch themselves off
    // in their own callback.
    EXPECT_EQ(Count("Ball.TriggerEnter:Target"), 3);
    EXPECT_NEAR(Y(ball), 0.5f, 0.03f);
    if (!GetParam().targetSurvives) return;
    for (OnEnterDo* reaction : reactions) EXPECT_GE(reaction->enters, 1);
    // Switched back on around the resting ball, the targets report it again.
    for (const Ref<GameObject>& target : targets) {
        // Both switches are set whichever one the action used. For a target that grew a collider
        // neither changes anything, so its total stays at 3, while the others go from 3 to 6.
        target->SetActive(true);
        target->GetComponent<Collider>()->SetEnabled(true);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(Count("Ball.TriggerEnter:Target"), GetParam().entersAfterSwitchingBackOn);
}

const ReactionCase kReactions[] = {
    {"DestroyItself", [](GameObject& self) { Object::Destroy(&self); }, false, 0},
    {"DeactivateItself", [](GameObject& self) { self.SetActive(false); }, true, 6},
    {"DisableItsCollider",
     [](GameObject& self) { self.GetComponent<Collider>()->SetEnabled(false); }, true, 6},
    {"GrowANewCollider",
     [](GameObject& self) {
         // Adds a collider and resizes an existing one during the dispatch. Contacts with the new
         // one are logged under "Extra" and so stay out of the count for "Target", and the resize
         // must not cause a second enter.
         GameObject* extra = GameObject::Create("Extra");
         extra->GetTransform().SetParent(&self.GetTransform(), false);
         extra->AddComponent<CapsuleCollider>()->SetIsTrigger(true);
         self.GetComponent<SphereCollider>()->SetRadius(0.6f);
     },
     true, 3},
};

INSTANTIATE_TEST_SUITE_P(Reactions, TriggerReactionTest, ::testing::ValuesIn(kReactions),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dv
