/*
 * Passes calls on a body component to its Bullet body, which lives in the shared BodyState
 * together with the flags and the values that wait for it. Velocity, force and sleep calls fetch
 * the body through Live(). While that gives null, velocities go to the pending fields and pushes
 * are dropped. Kinematic bodies ignore pushes too, and are moved by a target left in the state.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
// Bullet treats a mass of zero as a static body, so SetMass(0) stores 0.0001 instead.
constexpr float kMinimumMass = 1e-4f;
}  // namespace

Rigidbody::Rigidbody() : state(std::make_unique<BodyState>()) {}

Rigidbody::~Rigidbody() = default;

// Prepare runs first when the shape is dirty or the body has not yet entered the world, so a force
// given right after enabling can still reach it. The inWorld flag is then read again, because the
// body may still be out, for instance when no world exists.
btRigidBody* Rigidbody::Live() const {
    if (!state->registered) return nullptr;
    PhysicsWorld* world = PhysicsWorld::Find();
    if (world != nullptr && (state->shapeDirty || !state->inWorld)) world->Prepare();
    if (!state->inWorld) return nullptr;
    return state->body.get();
}

void Rigidbody::SetMass(float kilograms) {
    mass = std::max(kilograms, kMinimumMass);
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->BodyModeChanged(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic == value) return;
    isKinematic = value;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->BodyModeChanged(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity == value) return;
    useGravity = value;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->BodyModeChanged(*this);
}

void Rigidbody::SetDrag(float value) {
    drag = std::max(value, 0.0f);
    ApplyDynamics();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = std::max(value, 0.0f);
    ApplyDynamics();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    ApplyDynamics();
}

// True only when all three axes are frozen; X and Y alone give false.
bool Rigidbody::FreezeRotation() const {
    return HasConstraint(constraints, RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetFreezeRotation(bool value) {
    const auto bits = static_cast<unsigned>(constraints);
    const auto rotation = static_cast<unsigned>(RigidbodyConstraints::FreezeRotation);
    // Position flags survive both ways: FreezePositionX (2) with rotation (112) gives 114, and
    // clearing gives 2 again. Clearing also drops rotation axes that were frozen singly.
    SetConstraints(static_cast<RigidbodyConstraints>(value ? bits | rotation : bits & ~rotation));
}

void Rigidbody::ApplyDynamics() {
    BodyBuilder::ApplyDynamics(*this);
    // A sleeping body would not show the new settings until something else woke it.
    if (state->body) state->body->activate();
}

Vector3 Rigidbody::Velocity() const {
    const btRigidBody* body = Live();
    return body != nullptr ? ToGlm(body->getLinearVelocity()) : state->pendingVelocity;
}

// With no live body the value waits in the state; a live kinematic body ignores it, since its
// motion comes from its pose.
void Rigidbody::SetVelocity(const Vector3& value) {
    btRigidBody* body = Live();
    if (body == nullptr) {
        state->pendingVelocity = value;
    } else if (!isKinematic) {
        body->setLinearVelocity(ToBt(value));
        body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const btRigidBody* body = Live();
    return body != nullptr ? ToGlm(body->getAngularVelocity()) : state->pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    btRigidBody* body = Live();
    if (body == nullptr) {
        state->pendingAngularVelocity = value;
    } else if (!isKinematic) {
        body->setAngularVelocity(ToBt(value));
        body->activate(true);
    }
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    const btRigidBody* body = Live();
    // Falls back to the object's origin, which can differ from the centre of mass.
    if (body == nullptr) return GetTransform().Position();
    return ToGlm(body->getCenterOfMassPosition());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* body = Live();
    if (body == nullptr || isKinematic) return;
    body->activate(true);
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying first cancels it: 3 m/s² on 2 kg is a force
            // of 6, and 6 / 2 = 3.
            body->applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            body->applyCentralImpulse(ToBt(force * mass));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* body = Live();
    if (body == nullptr || isKinematic) return;
    body->activate(true);
    // Bullet wants the offset from the centre of mass, not a world point: centre (0, 1, 0) and
    // position (0, 3, 0) give (0, 2, 0).
    const btVector3 arm = ToBt(position) - body->getCenterOfMassPosition();
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 push = ToBt(perMass ? force * mass : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body->applyForce(push, arm);
    } else {
        body->applyImpulse(push, arm);
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* body = Live();
    if (body == nullptr || isKinematic) return;
    body->activate(true);
    const btVector3 value = ToBt(torque);
    const auto dt = static_cast<float>(Time::kFixedStep);
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(value);
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(value);
            break;
        case ForceMode::Acceleration:
            // Changes the spin directly, so inertia plays no part; with a step of 0.02 s, 10
            // rad/s² adds 0.2 rad/s. Setting the velocity bypasses the angular factor that Bullet
            // applies to torques, so it is multiplied in here, or a locked axis would start to
            // turn.
            body->setAngularVelocity(body->getAngularVelocity() +
                                     value * dt * body->getAngularFactor());
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + value * body->getAngularFactor());
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (Live() == nullptr || isKinematic) return;
    const Vector3 center = WorldCenterOfMass();
    const float distance = glm::length(center - position);
    if (radius > 0.0f && distance > radius) return;
    // Force 700 with radius 7 at distance 3.5 gives 700 * 0.5 = 350. Distance is measured from the
    // real blast point; only the direction uses the lowered one. A radius of 0 or less skips both
    // the range test and the division.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Pushing away from a point below the blast lifts what it throws.
    Vector3 direction = center - (position - Vector3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(direction);
    // A body centred on the lowered point has no direction to normalize, so it goes straight up.
    direction = length > 1e-6f ? direction / length : Vector3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!isKinematic || Live() == nullptr) {
        GetTransform().SetPosition(position);
        return;
    }
    // The first move call fills in the other half from the current pose; later ones leave it, so
    // MovePosition and MoveRotation combine in either order.
    if (!state->hasMoveTarget) state->moveRotation = GetTransform().Rotation();
    state->movePosition = position;
    state->hasMoveTarget = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!isKinematic || Live() == nullptr) {
        GetTransform().SetRotation(rotation);
        return;
    }
    if (!state->hasMoveTarget) state->movePosition = GetTransform().Position();
    state->moveRotation = glm::normalize(rotation);
    state->hasMoveTarget = true;
}

void Rigidbody::Sleep() {
    btRigidBody* body = Live();
    if (body == nullptr || isKinematic) return;
    // Cleared before sleeping, so that the old motion does not resume on waking.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Live()) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Live();
    return body != nullptr && !isKinematic && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        // Velocities must be read before RemoveBody takes the body out. The state is used directly
        // because Live() could run Prepare on a body about to leave.
        if (state->body) {
            // Kept for when the body comes back.
            state->pendingVelocity = ToGlm(state->body->getLinearVelocity());
            state->pendingAngularVelocity = ToGlm(state->body->getAngularVelocity());
        }
        world->RemoveBody(*this);
    }
}

// Names are bound to setters, not fields, so scene values are clamped as well: a drag of -1
// becomes 0.
void Rigidbody::Describe(FieldTable<Rigidbody>& f) {
    f.Add("mass", &Rigidbody::SetMass);
    f.Add("drag", &Rigidbody::SetDrag);
    f.Add("angularDrag", &Rigidbody::SetAngularDrag);
    f.Add("useGravity", &Rigidbody::SetUseGravity);
    f.Add("isKinematic", &Rigidbody::SetIsKinematic);
    f.Add("constraints", &Rigidbody::SetConstraints);
}

}  // namespace dv
