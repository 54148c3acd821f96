/*
 * Ties a collider's life and edits to the physics world: enabling adds it, disabling removes it,
 * and a new trigger flag or centre marks its shape as changed. The world is looked up afresh on
 * each call and may be absent. Queries let the world catch up first, through Prepare or
 * SyncForQuery, and only then read the shared ColliderState.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
Bounds FromAabb(const btVector3& min, const btVector3& max) {
    return Bounds{ToGlm((min + max) * 0.5f), ToGlm(max - min)};
}

// The world box of the compound child of BODY that holds SHAPE.
bool ChildBounds(const BodyState& body, const btCollisionShape* shape, Bounds& bounds) {
    if (!body.body || !body.compound) return false;
    for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
        if (body.compound->getChildShape(i) != shape) continue;
        btVector3 min;
        btVector3 max;
        shape->getAabb(body.body->getWorldTransform() * body.compound->getChildTransform(i), min,
                       max);
        bounds = FromAabb(min, max);
        return true;
    }
    return false;
}
}  // namespace

Collider::Collider() : state(std::make_unique<ColliderState>()) {}

// Defined here because unique_ptr needs the complete ColliderState to delete it, and the header
// only declares that type.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    MarkShapeChanged();
}

void Collider::SetCenter(const Vector3& value) {
    center = value;
    MarkShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (PhysicsWorld* world = PhysicsWorld::Find(); world != nullptr && state->registered) {
        world->Prepare();
    }
    return state->body;
}

Bounds Collider::GetBounds() const {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (world == nullptr || !state->registered)
        return Bounds{GetTransform().Position(), Vector3(0)};
    world->SyncForQuery();
    Bounds bounds{GetTransform().Position(), Vector3(0.0f)};
    if (state->object) {
        btVector3 min;
        btVector3 max;
        state->shape->getAabb(state->object->getWorldTransform(), min, max);
        return FromAabb(min, max);
    }
    // A solid inside a body has no object of its own, so its box comes from the body's compound.
    // If the child is not found, bounds stays a point at the Transform.
    if (state->body != nullptr) ChildBounds(state->body->State(), state->shape.get(), bounds);
    return bounds;
}

void Collider::ShapePose(Vector3& position, Quaternion& rotation) const {
    const Transform& transform = GetTransform();
    rotation = transform.Rotation();
    // The centre is scaled before it is rotated: centre (1,0,0) at scale 2, turned 90 degrees
    // about y, gives the offset (0,0,-2).
    position = transform.Position() + rotation * (center * transform.LossyScale());
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}

void Collider::MarkShapeChanged() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->ColliderChanged(*this);
    } else {
        state->shapeDirty = true;
    }
}

void Collider::Describe(FieldTable<Collider>& f) {
    f.Add("isTrigger", &Collider::SetIsTrigger);
    f.Add("center", &Collider::SetCenter);
}

}  // namespace dv
