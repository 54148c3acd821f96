/*
 * Runs the single Bullet world and keeps it in agreement with the Colliders, Rigidbodies and
 * Joints registered with it. Many changes only set a dirty flag or drop a constraint, and Prepare
 * then applies them in a fixed order: filters, attachments, bodies, joints. A step polls the
 * Transforms, prepares, pushes poses into Bullet, simulates, writes poses back and reports
 * contacts. Queries between steps run the first three of these through SyncForQuery. The locked
 * flag is up while Bullet simulates, when adding or removing bodies and colliders is asserted
 * against.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>
#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointBuilder.h"
#include "engine/physics/JointState.h"
#include "engine/physics/Rigidbody.h"

namespace dv {

namespace {
// Set by the constructor and cleared by the destructor, so Find gives null outside that span.
PhysicsWorld* current = nullptr;

using Placement = ColliderState::Placement;

// The nearest Rigidbody in the world on COLLIDER's object or above it.
Rigidbody* NearestBody(const Collider& collider) {
    // The search starts at the collider's own object, so a body there wins over one higher up. An
    // unregistered body is passed over and the search goes on above it.
    for (const GameObject* at = &collider.GetGameObject(); at != nullptr; at = at->ParentObject()) {
        Rigidbody* body = at->GetComponent<Rigidbody>();
        if (body != nullptr && body->State().registered) return body;
    }
    return nullptr;
}

// Counts the parents: 0 for a root, 2 for a grandchild. WriteBackPoses sorts by it.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) ++depth;
    return depth;
}

// A trigger accepts every collision group. A static shape accepts all but other statics, since
// neither could move the other.
void AddColliderObject(ColliderState& state, btDiscreteDynamicsWorld& world) {
    if (state.placement == Placement::Trigger) {
        world.addCollisionObject(state.object.get(), btBroadphaseProxy::SensorTrigger,
                                 btBroadphaseProxy::AllFilter);
    } else {
        world.addCollisionObject(state.object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

// Bodies resting on OBJECT wake up, so that they fall when it goes away or stops touching them.
void WakeTouching(btDiscreteDynamicsWorld& world, const btCollisionObject* object) {
    if (object == nullptr) return;
    btDispatcher& dispatcher = *world.getDispatcher();
    // Bullet can keep a manifold for a pair that is merely close, so a neighbour may be woken
    // without touching. Unforced activate leaves static and kinematic neighbours as they are.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getBody0() == object) manifold->getBody1()->activate();
        if (manifold->getBody1() == object) manifold->getBody0()->activate();
    }
    object->activate();
}

// Keeps the order of the remaining items; an item that is not in the list is no error.
template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : bullet(std::make_unique<BulletWorld>(layers)), contacts(std::make_unique<ContactTracker>()) {
    DV_ASSERT(current == nullptr, "only one physics world may run at a time");
    current = this;
    Dynamics().setGravity(ToBt(gravity));
    AdoptExistingComponents();
}

// Joints go first because a constraint points at its bodies. Each Remove call shortens its list,
// which is what ends the loops.
PhysicsWorld::~PhysicsWorld() {
    // Normally the engine has destroyed every object first; whatever is left leaves cleanly.
    while (!joints.empty()) RemoveJoint(*joints.back());
    while (!bodies.empty()) RemoveBody(*bodies.back());
    while (!colliders.empty()) RemoveCollider(*colliders.back());
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    DV_ASSERT(current != nullptr, "no physics world is running");
    return *current;
}

// For callers that can do without a world, such as a joint being disabled after it is gone;
// Current asserts instead.
PhysicsWorld* PhysicsWorld::Find() {
    return current;
}

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() {
    return bullet->World();
}

// Picks up components enabled before the world existed: a joint's OnEnable, for one, finds no
// world then and adds nothing. Inactive ones are skipped. The Add calls ignore what is already
// registered and leave the linking to Prepare.
void PhysicsWorld::AdoptExistingComponents() {
    for (Rigidbody* body : Object::FindObjectsOfType<Rigidbody>()) {
        if (body->IsActiveAndEnabled()) AddBody(*body);
    }
    for (Collider* collider : Object::FindObjectsOfType<Collider>()) {
        if (collider->IsActiveAndEnabled()) AddCollider(*collider);
    }
    for (Joint* joint : Object::FindObjectsOfType<Joint>()) {
        if (joint->IsActiveAndEnabled()) AddJoint(*joint);
    }
}

void PhysicsWorld::OnPhase(FramePhase phase) {
    // A paused game keeps every body where it is, with its velocity, until it resumes.
    if (phase == FramePhase::FixedStep && !Engine::Current().IsPaused()) Step();
}

// The order matters. Polling sets the dirty flags that Prepare works off, and poses can only be
// pushed once Prepare has made the objects. Transforms are written back before Dispatch, so code
// it runs sees the poses after the step; locked is down again by then, so that code may add or
// remove components.
void PhysicsWorld::Step() {
    if (locked) return;
    PollTransformChanges();
    Prepare();
    SyncPosesToBullet();
    for (Rigidbody* body : bodies) {
        BodyState& state = body->State();
        // Taken now because the solver changes velocities in collisions; after the step the speed
        // before the hit is gone.
        if (state.inWorld) state.preStepVelocity = ToGlm(state.body->getLinearVelocity());
    }
    locked = true;
    // No substeps: exactly one step of the fixed length, as FixedUpdate just ran once.
    const auto step = static_cast<btScalar>(Time::kFixedStep);
    Dynamics().stepSimulation(step, 0, step);
    locked = false;
    WriteBackPoses();
    contacts->Collect(*Dynamics().getDispatcher());
    contacts->Dispatch();
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravity = value;
    Dynamics().setGravity(ToBt(value));
    // Bullet's own setGravity passes over sleeping bodies, so each body that uses gravity gets the
    // value here and is woken. Otherwise one at rest would sleep on under the old pull.
    for (Rigidbody* body : bodies) {
        BodyState& state = body->State();
        if (state.body && body->UseGravity() && !body->IsKinematic()) {
            state.body->setGravity(ToBt(value));
            state.body->activate(true);
        }
    }
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!CollisionMatrix::Valid(a) || !CollisionMatrix::Valid(b)) {
        spdlog::error("Physics: layers {} and {} are not both in 0..31", a, b);
        return;
    }
    // Re-filtering takes every object out of Bullet and puts it back, so a call that changes
    // nothing stops here.
    if (layers.Collides(a, b) == collide) return;
    layers.SetCollides(a, b, collide);
    filtersDirty = true;
}

// Only lists the collider. Its shape and Bullet object come at the next Prepare, when its parents
// and trigger setting are read, so those may still change until then.
void PhysicsWorld::AddCollider(Collider& collider) {
    ColliderState& state = collider.State();
    if (state.registered) return;
    DV_ASSERT(!locked, "a collider was added while the physics world steps");
    state.registered = true;
    state.shapeDirty = true;
    colliders.push_back(&collider);
    attachmentsDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderState& state = collider.State();
    if (!state.registered) return;
    DV_ASSERT(!locked, "a collider was removed while the physics world steps");
    // Detach needs placement and body as they were, so it runs before the collider is forgotten.
    Detach(collider);
    EraseOne(colliders, &collider);
    state.registered = false;
    contacts->Forget(collider);
}

// An unregistered collider is only marked, and its shape is made anew when it is attached. A
// registered one is detached at once, which sets its placement to None; ResolveAttachments then
// finds that it differs from the wanted one and attaches it again.
void PhysicsWorld::ColliderChanged(Collider& collider) {
    ColliderState& state = collider.State();
    state.shapeDirty = true;
    if (!state.registered) return;
    Detach(collider);
    attachmentsDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    BodyState& state = body.State();
    if (state.registered) return;
    DV_ASSERT(!locked, "a rigidbody was added while the physics world steps");
    state.registered = true;
    state.shapeDirty = true;
    bodies.push_back(&body);
    // Colliders that were static or belonged to a body higher up may now belong to this one.
    attachmentsDirty = true;
}

// Works from the outside in: constraints point at the Bullet body, so they go first, and the body
// leaves the Bullet world before it is destroyed. Neighbours are woken while the contacts that
// name them still exist.
void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyState& state = body.State();
    if (!state.registered) return;
    DV_ASSERT(!locked, "a rigidbody was removed while the physics world steps");
    TearDownJointsOf(body);
    if (state.inWorld) WakeTouching(Dynamics(), state.body.get());
    BodyBuilder::RemoveFromWorld(body, Dynamics());
    // Its colliders fall back to a body above, or become static, at the next Prepare.
    for (Collider* collider : colliders) {
        ColliderState& colliderState = collider->State();
        if (colliderState.body != &body) continue;
        // A solid has no Bullet object of its own and the whole compound is dropped below, so
        // clearing its placement is enough. A trigger has its own object, whose tag names this
        // body, and must be taken out to be attached anew.
        if (colliderState.placement == Placement::InBody) {
            colliderState.placement = Placement::None;
        } else if (colliderState.placement == Placement::Trigger) {
            Detach(*collider);
        }
        colliderState.body = nullptr;
    }
    state.solids.clear();
    // The body uses the compound as its shape, so it is destroyed before the compound.
    state.body.reset();
    state.compound.reset();
    state.registered = false;
    EraseOne(bodies, &body);
    attachmentsDirty = true;
}

void PhysicsWorld::BodyModeChanged(Rigidbody& body) {
    BodyState& state = body.State();
    if (!state.registered || !state.body) return;
    DV_ASSERT(!locked, "a rigidbody changed mode while the physics world steps");
    BodyBuilder::SwitchMode(body, Dynamics(), gravity);
    // Constraints on this body stay built and are only switched on or off, so one resting between
    // two kinematic bodies works again once either turns dynamic.
    for (Joint* joint : joints) {
        JointState& jointState = joint->State();
        if (jointState.bodyA == state.body.get() || jointState.bodyB == state.body.get()) {
            JointBuilder::UpdateEnabled(*joint);
        }
    }
}

// No constraint is made here: BuildJoints tries at each Prepare until both bodies are in the
// world.
void PhysicsWorld::AddJoint(Joint& joint) {
    JointState& state = joint.State();
    if (state.registered) return;
    state.registered = true;
    joints.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    JointState& state = joint.State();
    if (!state.registered) return;
    JointBuilder::TearDown(joint, Dynamics());
    EraseOne(joints, &joint);
    state.registered = false;
}

// Dropping the constraint is enough, as BuildJoints makes it again at the next Prepare. A new
// limit keeps the stored frames; a new anchor, axis or body has them measured afresh.
void PhysicsWorld::JointChanged(Joint& joint, bool framesToo) {
    JointState& state = joint.State();
    JointBuilder::TearDown(joint, Dynamics());
    if (framesToo) state.framesKnown = false;
}

// Each part relies on the one before: attachments decide which bodies are dirty, bodies are
// rebuilt from their attached solids, and joints need both bodies in the world. While locked
// nothing is done and the flags stay set for the next call.
void PhysicsWorld::Prepare() {
    if (locked) return;
    if (filtersDirty) RefreshFilters();
    if (attachmentsDirty) ResolveAttachments();
    RebuildDirtyBodies();
    BuildJoints();
}

void PhysicsWorld::SyncForQuery() {
    if (locked) return;
    PollTransformChanges();
    Prepare();
    SyncPosesToBullet();
}

void PhysicsWorld::ResolveAttachments() {
    attachmentsDirty = false;
    for (Collider* collider : colliders) {
        ColliderState& state = collider->State();
        Rigidbody* body = NearestBody(*collider);
        // The trigger setting outranks the body: a trigger below a Rigidbody keeps its own object
        // and only remembers the body.
        const Placement wanted = collider->IsTrigger() ? Placement::Trigger
                                 : body != nullptr     ? Placement::InBody
                                                       : Placement::Static;
        // Both values are compared because a solid moved from one body to another keeps the
        // placement InBody. Colliders that stay as they were are left alone, so their contacts are
        // not disturbed.
        if (state.placement == wanted && state.body == body) continue;
        Detach(*collider);
        Attach(*collider, body);
    }
}

// Expects a detached collider. A solid under a body only joins that body's list and marks it
// dirty, and RebuildDirtyBodies does the rest; a trigger or static collider gets its own Bullet
// object at once.
void PhysicsWorld::Attach(Collider& collider, Rigidbody* body) {
    ColliderState& state = collider.State();
    state.body = body;
    if (!collider.IsTrigger() && body != nullptr) {
        state.placement = Placement::InBody;
        body->State().solids.push_back(&collider);
        body->State().shapeDirty = true;
        return;
    }
    // A clean shape from an earlier attachment is used again. The scale it was built with is kept
    // so that PollTransformChanges can tell when it no longer fits.
    if (!state.shape || state.shapeDirty) {
        state.builtScale = collider.GetTransform().LossyScale();
        state.shape = collider.CreateShape(state.builtScale);
        // Overlap queries get from the shape back to the collider through this pointer.
        state.shape->setUserPointer(&collider);
        state.shapeDirty = false;
    }
    const bool trigger = collider.IsTrigger();
    state.placement = trigger ? Placement::Trigger : Placement::Static;
    state.object =
        trigger ? std::make_unique<btGhostObject>() : std::make_unique<btCollisionObject>();
    state.object->setCollisionShape(state.shape.get());
    state.tag =
        CollisionTag{trigger ? CollisionTag::Kind::Trigger : CollisionTag::Kind::StaticCollider,
                     &collider, body, collider.GetGameObject().Layer(), true};
    // Bullet holds the address of the tag inside the state, so a later change of layer can be
    // written in place.
    state.object->setUserPointer(&state.tag);
    if (trigger) {
        // A sensor: reports overlaps (also with kinematic bodies) and pushes nothing.
        state.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips a pair when neither side is active, so a trigger that could sleep would
        // stop being tested against sleeping bodies.
        state.object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        state.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Kept asleep for the same rule: a body sleeping on this shape then costs no further
        // contact work.
        state.object->forceActivationState(ISLAND_SLEEPING);
    }
    // This also fills the synced pose, so SyncPosesToBullet passes the collider over until it
    // moves.
    collider.ShapePose(state.syncedPosition, state.syncedRotation);
    state.object->setWorldTransform(ToBt(state.syncedPosition, state.syncedRotation));
    AddColliderObject(state, Dynamics());
}

// Undoes Attach for whichever form the collider has, and removes nothing when it has none. The
// shape is kept, as it can serve again if it is still clean.
void PhysicsWorld::Detach(Collider& collider) {
    ColliderState& state = collider.State();
    if (state.placement == Placement::InBody && state.body != nullptr) {
        BodyState& bodyState = state.body->State();
        // The body waits out of the world until Prepare rebuilds its compound without us.
        TearDownJointsOf(*state.body);
        if (bodyState.inWorld) WakeTouching(Dynamics(), bodyState.body.get());
        BodyBuilder::RemoveFromWorld(*state.body, Dynamics());
        EraseOne(bodyState.solids, &collider);
        bodyState.shapeDirty = true;
    } else if (state.object) {
        // Has to come before the removal, which drops the contacts that tell whom to wake.
        WakeTouching(Dynamics(), state.object.get());
        Dynamics().removeCollisionObject(state.object.get());
        state.object.reset();
    }
    state.placement = Placement::None;
    state.body = nullptr;
}

void PhysicsWorld::RebuildDirtyBodies() {
    for (Rigidbody* body : bodies) {
        if (!body->State().shapeDirty) continue;
        // Constraints hold the address of the present Bullet body, so they go before Rebuild works
        // on it. BuildJoints follows in the same Prepare and restores them from the stored frames.
        TearDownJointsOf(*body);
        BodyBuilder::Rebuild(*body, Dynamics(), gravity);
    }
}

void PhysicsWorld::BuildJoints() {
    for (Joint* joint : joints) JointBuilder::Build(*joint, Dynamics());
}

// Compares Bullet bodies rather than components, so it finds built constraints only, whichever
// side the body is on. A body without a Bullet body cannot have any.
void PhysicsWorld::TearDownJointsOf(Rigidbody& body) {
    const btRigidBody* own = body.State().body.get();
    if (own == nullptr) return;
    for (Joint* joint : joints) {
        const JointState& state = joint->State();
        if (state.bodyA == own || state.bodyB == own) JointBuilder::TearDown(*joint, Dynamics());
    }
}

// Looks for changes of scale and layer that game code made on the objects without telling the
// world. Moves are left to SyncPosesToBullet.
void PhysicsWorld::PollTransformChanges() {
    for (Collider* collider : colliders) {
        ColliderState& state = collider->State();
        if (state.shape && collider->GetTransform().LossyScale() != state.builtScale) {
            ColliderChanged(*collider);
            // The collider has just been detached, and attaching it again reads the current layer
            // anyway.
            continue;
        }
        const int layer = collider->GetGameObject().Layer();
        // Only triggers and static colliders have an object here; solids in a compound are
        // filtered by the layer of their body, checked below.
        if (state.object && state.tag.layer != layer) {
            // Bullet filters pairs when they form: re-adding makes it look again.
            state.tag.layer = layer;
            WakeTouching(Dynamics(), state.object.get());
            Dynamics().removeCollisionObject(state.object.get());
            AddColliderObject(state, Dynamics());
        }
    }
    for (Rigidbody* body : bodies) {
        BodyState& state = body->State();
        const int layer = body->GetGameObject().Layer();
        if (state.inWorld && state.tag.layer != layer) {
            state.tag.layer = layer;
            WakeTouching(Dynamics(), state.body.get());
            BodyBuilder::RemoveFromWorld(*body, Dynamics());
            BodyBuilder::AddToWorld(*body, Dynamics());
        }
    }
}

// Takes each object out and adds it again, because pairs formed under the old matrix would
// otherwise live on. Neighbours are woken first, so that a body resting on a layer it no longer
// meets falls instead of sleeping in mid-air.
void PhysicsWorld::RefreshFilters() {
    filtersDirty = false;
    for (Collider* collider : colliders) {
        ColliderState& state = collider->State();
        if (!state.object) continue;
        WakeTouching(Dynamics(), state.object.get());
        Dynamics().removeCollisionObject(state.object.get());
        AddColliderObject(state, Dynamics());
    }
    for (Rigidbody* body : bodies) {
        // A body that is out of the world has no pairs to renew and meets the new matrix when it
        // is added.
        if (!body->State().inWorld) continue;
        WakeTouching(Dynamics(), body->State().body.get());
        BodyBuilder::RemoveFromWorld(*body, Dynamics());
        BodyBuilder::AddToWorld(*body, Dynamics());
    }
}

// Pushes only poses that differ from the last synced ones. The comparison can be exact because
// WriteBackPoses stores what the Transform reads back, so Bullet's own motion is not taken for a
// move by game code.
void PhysicsWorld::SyncPosesToBullet() {
    btDiscreteDynamicsWorld& world = Dynamics();
    for (Collider* collider : colliders) {
        ColliderState& state = collider->State();
        if (!state.object) continue;
        Vector3 position;
        Quaternion rotation;
        collider->ShapePose(position, rotation);
        if (position == state.syncedPosition && rotation == state.syncedRotation) continue;
        state.syncedPosition = position;
        state.syncedRotation = rotation;
        state.object->setWorldTransform(ToBt(position, rotation));
        // Refreshes the box at once, so a query made before the next step already finds the object
        // in its new place.
        world.updateSingleAabb(state.object.get());
    }
    for (Rigidbody* body : bodies) {
        BodyState& state = body->State();
        if (!state.inWorld) continue;
        const Transform& transform = body->GetTransform();
        Vector3 position = transform.Position();
        Quaternion rotation = transform.Rotation();
        if (body->IsKinematic()) {
            // A pending move target stands in for the Transform's pose until WriteBackPoses clears
            // it after the step.
            if (state.hasMoveTarget) {
                position = state.movePosition;
                rotation = state.moveRotation;
            }
            // A body that stays put keeps its pose and box (most kinematic ones, most steps).
            if (position == state.syncedPosition && rotation == state.syncedRotation) continue;
            // Only the pose: Bullet derives the kinematic velocity from the last step's pose.
            state.body->setWorldTransform(ToBt(position + rotation * state.centerOfMass, rotation));
            world.updateSingleAabb(state.body.get());
            state.syncedPosition = position;
            state.syncedRotation = rotation;
            continue;
        }
        if (position == state.syncedPosition && rotation == state.syncedRotation) continue;
        // Game code moved a dynamic body's Transform: the body jumps there.
        const btTransform pose = ToBt(position + rotation * state.centerOfMass, rotation);
        // Bullet's origin is the centre of mass: an unrotated body at (0, 2, 0) whose centre lies
        // at (0, 0.5, 0) is put at (0, 2.5, 0). The velocity is not touched, so the body keeps its
        // speed through the jump.
        state.body->setWorldTransform(pose);
        state.body->setInterpolationWorldTransform(pose);
        // A body that was asleep may have nothing under it at the new place, so it must be
        // simulated again.
        state.body->activate(true);
        world.updateSingleAabb(state.body.get());
        state.syncedPosition = position;
        state.syncedRotation = rotation;
    }
}

void PhysicsWorld::WriteBackPoses() {
    // Parents first: a child's world pose is only right once its parent's is written.
    std::vector<std::pair<int, Rigidbody*>> order;
    order.reserve(bodies.size());
    for (Rigidbody* body : bodies) {
        const BodyState& state = body->State();
        if (!state.inWorld) continue;
        // A kinematic body has a new pose only when it was given a target, and a sleeping dynamic
        // one has not moved, so both can be left out.
        if (body->IsKinematic() ? state.hasMoveTarget : state.body->isActive()) {
            order.emplace_back(Depth(body->GetTransform()), body);
        }
    }
    // Depths 0, 2, 1 are written as 0, 1, 2; bodies of equal depth keep the order they were added
    // in.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, body] : order) {
        BodyState& state = body->State();
        Transform& transform = body->GetTransform();
        if (body->IsKinematic()) {
            transform.SetPosition(state.movePosition);
            transform.SetRotation(state.moveRotation);
            // A target holds for one step; after that the body follows its Transform again.
            state.hasMoveTarget = false;
        } else {
            const btTransform& pose = state.body->getWorldTransform();
            const Quaternion rotation = ToGlm(pose.getRotation());
            // Takes back the shift to the centre of mass with the new rotation: origin (0, 2.5, 0)
            // less an unrotated offset of (0, 0.5, 0) gives (0, 2, 0).
            transform.SetPosition(ToGlm(pose.getOrigin()) - rotation * state.centerOfMass);
            transform.SetRotation(rotation);
        }
        // Read back, not the values written: a child's local round trip is not exact.
        state.syncedPosition = transform.Position();
        state.syncedRotation = transform.Rotation();
    }
}

}  // namespace dv
