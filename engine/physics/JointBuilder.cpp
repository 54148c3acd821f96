/*
 * Turns a Joint's settings into a Bullet constraint and takes it out again, with the results kept
 * in the JointState. Build measures the rest frames through FixFrames if they are not known,
 * shifts them to each body's centre of mass and adds the constraint. TearDown drops the constraint
 * but leaves the frames, so a later Build restores the same pose.
 */
#include "engine/physics/JointBuilder.h"

#include "engine/core/Transform.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointState.h"
#include "engine/physics/Rigidbody.h"

namespace dv {

namespace {
// Above Bullet's defaults of 0.8 and 1.0, so jointed bodies count as resting at higher speeds.
constexpr float kJointedSleepLinear = 1.6f;   // m/s
constexpr float kJointedSleepAngular = 2.5f;  // rad/s

bool InWorld(const Rigidbody* body) {
    return body != nullptr && body->State().registered && body->State().inWorld;
}

bool IsDynamic(const btRigidBody* body) {
    return body != nullptr && !body->isStaticOrKinematicObject();
}

// FRAME (in a transform's space) in the space of its body, whose origin is the centre of mass.
btTransform InBodySpace(const Rigidbody& body, const Vector3& position,
                        const Quaternion& rotation) {
    // Both spaces are turned the same way, so only the origin shifts: a point at (0, 1, 0) with
    // the centre of mass at (0, 0.4, 0) lands at (0, 0.6, 0).
    return ToBt(position - body.State().centerOfMass, rotation);
}
}  // namespace

// Expresses one world pose, the anchor with the joint's frame, in the space of each body. The two
// frames therefore coincide at this moment, which makes the present pose the rest pose.
void JointBuilder::FixFrames(Joint& joint, Rigidbody& own, Rigidbody* connected) {
    JointState& state = joint.State();
    const Transform& transform = joint.GetTransform();
    const Vector3 worldAnchor = transform.TransformPoint(joint.Anchor());
    const Quaternion worldFrame = transform.Rotation() * joint.LocalFrameRotation();
    const Transform& ownTransform = own.GetTransform();
    const Quaternion toA = glm::inverse(ownTransform.Rotation());
    state.framePositionA = toA * (worldAnchor - ownTransform.Position());
    state.frameRotationA = toA * worldFrame;
    if (connected != nullptr) {
        const Transform& other = connected->GetTransform();
        const Quaternion toB = glm::inverse(other.Rotation());
        state.framePositionB = toB * (worldAnchor - other.Position());
        state.frameRotationB = toB * worldFrame;
    } else {
        // With no connected body the second side is the world, so its frame stays in world
        // coordinates.
        state.framePositionB = worldAnchor;
        state.frameRotationB = worldFrame;
    }
    state.framesKnown = true;
}

// Runs for every registered joint on each Prepare. It returns at once when the constraint exists,
// and false while a body is not in the world, so the joint is tried again next time.
bool JointBuilder::Build(Joint& joint, btDiscreteDynamicsWorld& world) {
    JointState& state = joint.State();
    if (state.constraint) return true;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* connected = joint.ConnectedBody();
    if (joint.ConnectedBodyLost()) return false;
    if (!InWorld(own) || (connected != nullptr && !InWorld(connected))) return false;
    if (!state.framesKnown) FixFrames(joint, *own, connected);
    btRigidBody& a = *own->State().body;
    btRigidBody& b =
        connected != nullptr ? *connected->State().body : btTypedConstraint::getFixedBody();
    const btTransform frameA = InBodySpace(*own, state.framePositionA, state.frameRotationA);
    const btTransform frameB =
        connected != nullptr ? InBodySpace(*connected, state.framePositionB, state.frameRotationB)
                             : ToBt(state.framePositionB, state.frameRotationB);
    state.constraint = joint.CreateConstraint(a, b, frameA, frameB);
    state.bodyA = &a;
    // Null stands for the world, so UpdateEnabled does not try to wake Bullet's shared fixed body.
    state.bodyB = connected != nullptr ? &b : nullptr;
    // Jointed bodies tremble a little at their limits and would never sleep at the default
    // thresholds; these are the ones usual for ragdolls.
    a.setSleepingThresholds(kJointedSleepLinear, kJointedSleepAngular);
    if (connected != nullptr) b.setSleepingThresholds(kJointedSleepLinear, kJointedSleepAngular);
    // Bullet's flag is the opposite of EnableCollision: true turns off contacts between the linked
    // bodies.
    world.addConstraint(state.constraint.get(), !joint.EnableCollision());
    UpdateEnabled(joint);
    return true;
}

void JointBuilder::TearDown(Joint& joint, btDiscreteDynamicsWorld& world) {
    JointState& state = joint.State();
    if (!state.constraint) return;
    // The world holds a bare pointer, so the constraint has to leave it before it is destroyed.
    world.removeConstraint(state.constraint.get());
    state.constraint.reset();
    state.bodyA = nullptr;
    state.bodyB = nullptr;
}

void JointBuilder::UpdateEnabled(Joint& joint) {
    JointState& state = joint.State();
    if (!state.constraint) return;
    // A null bodyB counts as not dynamic, so a joint to the world works only while bodyA is
    // dynamic.
    const bool working = IsDynamic(state.bodyA) || IsDynamic(state.bodyB);
    state.constraint->setEnabled(working);
    if (working) {
        // A sleeping body would not answer to a constraint that was just added or enabled. The
        // forced form wakes a kinematic partner too.
        if (state.bodyA != nullptr) state.bodyA->activate(true);
        if (state.bodyB != nullptr) state.bodyB->activate(true);
    }
}

}  // namespace dv
