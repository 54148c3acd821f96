/*
 * Turns a Rigidbody's solid colliders into one compound shape and hands it to a Bullet body whose
 * origin is their centre of mass. Rebuild does the full job: it leaves the world, builds the
 * shapes, poses the body, sets mass and dynamics, then joins again. SwitchMode repeats just the
 * mass part between leaving and rejoining. The results are kept in the Rigidbody's BodyState,
 * where inWorld tells whether the body has to be removed or added, and the btRigidBody itself is
 * reused from one rebuild to the next.
 */
#include "engine/physics/BodyBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Rigidbody.h"

namespace dv {

namespace {
struct ChildPlacement {
    btCollisionShape* shape;
    Vector3 offset;
    Quaternion rotation;
    float volume;
};

// Takes the volume of the bounding box in the shape's own axes, a rough weight for the centre of
// mass. The floor keeps a flat shape from weighing nothing.
float VolumeOf(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return std::max(size.x() * size.y() * size.z(), 1e-6f);
}

// Keeps the collider's shape unless it is missing or dirty. The user pointer leads from a Bullet
// shape back to its collider.
void EnsureShape(Collider& collider) {
    ColliderState& state = collider.State();
    if (state.shape && !state.shapeDirty) return;
    state.builtScale = collider.GetTransform().LossyScale();
    state.shape = collider.CreateShape(state.builtScale);
    state.shape->setUserPointer(&collider);
    state.shapeDirty = false;
}

// A frozen axis gets 0 and a free one 1, which Bullet multiplies into the motion: freezing only y
// gives (1, 0, 1).
btVector3 Factors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return {HasConstraint(constraints, x) ? 0.0f : 1.0f,
            HasConstraint(constraints, y) ? 0.0f : 1.0f,
            HasConstraint(constraints, z) ? 0.0f : 1.0f};
}
}  // namespace

float BodyBuilder::DampingFor(float drag) {
    // Game data gives drag as v' = v / (1 + drag dt) per step; Bullet applies v' = v (1 - d)^dt.
    const float dt = static_cast<float>(Time::kFixedStep);
    // With a step of 0.02 s and drag 1, one step keeps 1 / 1.02 = 0.980 of the velocity and fifty
    // steps keep 0.372, so the damping is 0.628. Negative drag counts as 0.
    const float perStep = 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

Vector3 BodyBuilder::BuildCompound(Rigidbody& rigidbody, const Vector3& position,
                                   const Quaternion& rotation) {
    BodyState& state = rigidbody.State();
    const Quaternion toLocal = glm::inverse(rotation);
    std::vector<ChildPlacement> children;
    Vector3 weighted{0.0f};
    float totalVolume = 0.0f;
    for (Collider* collider : state.solids) {
        EnsureShape(*collider);
        Vector3 shapePosition;
        Quaternion shapeRotation;
        collider->ShapePose(shapePosition, shapeRotation);
        ChildPlacement child{collider->State().shape.get(), toLocal * (shapePosition - position),
                             toLocal * shapeRotation, VolumeOf(*collider->State().shape)};
        weighted += child.offset * child.volume;
        totalVolume += child.volume;
        children.push_back(child);
    }
    // Volumes 1 and 3 at x = 0 and x = 4 put the centre at 12 / 4 = 3, so the children end up at
    // -3 and 1 in the compound. Without solids the centre is the transform's origin.
    const Vector3 centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : Vector3(0.0f);
    state.compound =
        std::make_unique<btCompoundShape>(children.size() > 8, static_cast<int>(children.size()));
    for (const ChildPlacement& child : children) {
        state.compound->addChildShape(ToBt(child.offset - centerOfMass, child.rotation),
                                      child.shape);
    }
    return centerOfMass;
}

void BodyBuilder::Rebuild(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world,
                          const Vector3& gravity) {
    BodyState& state = rigidbody.State();
    RemoveFromWorld(rigidbody, world);
    const Transform& transform = rigidbody.GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const bool firstBuild = !state.body;
    // The old compound goes only after the body points at the new shape.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(state.compound);
    state.centerOfMass = BuildCompound(rigidbody, position, rotation);
    btCollisionShape* shape = state.solids.empty()
                                  ? static_cast<btCollisionShape*>(&state.emptyShape)
                                  : state.compound.get();
    state.tag = CollisionTag{CollisionTag::Kind::Body, nullptr, &rigidbody,
                             rigidbody.GetGameObject().Layer(), !state.solids.empty()};
    if (firstBuild) {
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody.Mass(), nullptr, shape);
        state.body = std::make_unique<btRigidBody>(info);
    } else {
        state.body->setCollisionShape(shape);
    }
    oldCompound.reset();
    // The body sits at the centre of mass, not at the transform's origin. Setting the
    // interpolation pose as well keeps Bullet from reading the jump as motion.
    const btTransform pose = ToBt(position + rotation * state.centerOfMass, rotation);
    state.body->setWorldTransform(pose);
    state.body->setInterpolationWorldTransform(pose);
    state.body->setUserPointer(&state.tag);
    state.syncedPosition = position;
    state.syncedRotation = rotation;
    // Needs the new shapes in place, since the inertia comes from them.
    ApplyMass(rigidbody, gravity);
    ApplyDynamics(rigidbody);
    // A later rebuild reuses the body, which still carries its own velocity.
    if (firstBuild && !rigidbody.IsKinematic()) {
        state.body->setLinearVelocity(ToBt(state.pendingVelocity));
        state.body->setAngularVelocity(ToBt(state.pendingAngularVelocity));
    }
    state.shapeDirty = false;
    AddToWorld(rigidbody, world);
}

// Leaves and rejoins the world because AddToWorld picks the collision group from the kinematic
// flag. The body must already exist; one that was out of the world stays out.
void BodyBuilder::SwitchMode(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world,
                             const Vector3& gravity) {
    const bool wasInWorld = rigidbody.State().inWorld;
    RemoveFromWorld(rigidbody, world);
    ApplyMass(rigidbody, gravity);
    if (wasInWorld) AddToWorld(rigidbody, world);
}

void BodyBuilder::ApplyMass(Rigidbody& rigidbody, const Vector3& gravity) {
    BodyState& state = rigidbody.State();
    btRigidBody& body = *state.body;
    int flags = body.getCollisionFlags();
    if (rigidbody.IsKinematic()) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // setMassProps(0) marks the body static, which would stop Bullet from measuring how
        // the Transform moves it: a kinematic body is not static.
        flags =
            (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // A lone shape computes its own inertia; a compound would estimate it from its bounding
        // box.
        if (state.solids.size() == 1) {
            state.solids.front()->State().shape->calculateLocalInertia(rigidbody.Mass(), inertia);
        } else if (!state.solids.empty()) {
            state.compound->calculateLocalInertia(rigidbody.Mass(), inertia);
        } else {
            // btEmptyShape has no inertia to give, and zero would keep the body from turning: a
            // mass of 10 gets 1 on each axis.
            inertia = btVector3(1, 1, 1) * (0.1f * rigidbody.Mass());
        }
        body.setCollisionFlags(flags & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                         btCollisionObject::CF_STATIC_OBJECT));
        body.setMassProps(rigidbody.Mass(), inertia);
        body.updateInertiaTensor();
        // Forced, because Bullet ignores an ordinary state change while DISABLE_DEACTIVATION from
        // kinematic mode is set.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    // Comes after the mass, since setGravity uses it to turn the acceleration into a force. The
    // flag keeps a change of the world's gravity from overwriting the body's own.
    if (rigidbody.UseGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void BodyBuilder::ApplyDynamics(Rigidbody& rigidbody) {
    btRigidBody* body = rigidbody.State().body.get();
    // Before the first build there is nothing to set; Rebuild calls this once the body exists.
    if (body == nullptr) return;
    body->setDamping(DampingFor(rigidbody.Drag()), DampingFor(rigidbody.AngularDrag()));
    using C = RigidbodyConstraints;
    const C constraints = rigidbody.Constraints();
    body->setLinearFactor(
        Factors(constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body->setAngularFactor(
        Factors(constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

void BodyBuilder::AddToWorld(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world) {
    BodyState& state = rigidbody.State();
    if (state.inWorld || !state.body) return;
    const int group = rigidbody.IsKinematic() ? btBroadphaseProxy::KinematicFilter
                                              : btBroadphaseProxy::DefaultFilter;
    world.addRigidBody(state.body.get(), group, btBroadphaseProxy::AllFilter);
    // addRigidBody gives every dynamic body the world's gravity.
    if (!rigidbody.UseGravity()) state.body->setGravity(btVector3(0, 0, 0));
    state.inWorld = true;
}

void BodyBuilder::RemoveFromWorld(Rigidbody& rigidbody, btDiscreteDynamicsWorld& world) {
    BodyState& state = rigidbody.State();
    // Lets Rebuild call this before the first body exists.
    if (!state.inWorld) return;
    world.removeRigidBody(state.body.get());
    state.inWorld = false;
}

}  // namespace dv
