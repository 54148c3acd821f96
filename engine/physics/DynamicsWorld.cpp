#include "engine/physics/DynamicsWorld.h"

#include <cstring>

#include "engine/physics/BodyState.h"
#include "engine/physics/CollisionTag.h"
#include "engine/physics/Rigidbody.h"

namespace dv {

namespace {
// Bitwise, so that a signed zero or a changed last bit counts as a change.
bool Same(const btTransform& a, const btTransform& b) {
    return std::memcmp(&a, &b, sizeof(btTransform)) == 0;
}

bool Same(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a, &b, sizeof(btVector3)) == 0;
}

bool AtRest(const btRigidBody& body) {
    const btVector3 zero(0, 0, 0);
    return body.getLinearVelocity() == zero && body.getAngularVelocity() == zero;
}

using Memo = BodyState::PassMemo;

// What a pass saw and wrote for BODY last time, or nullptr for a body that is not ours.
Memo* MemoOf(const btCollisionObject& body, Memo BodyState::*pass) {
    auto* tag = static_cast<const CollisionTag*>(body.getUserPointer());
    if (tag == nullptr || tag->kind != CollisionTag::Kind::Body || tag->body == nullptr) {
        return nullptr;
    }
    return &(tag->body->State().*pass);
}

bool Unchanged(const btRigidBody& body, const Memo& memo, btScalar timeStep) {
    return memo.valid && memo.timeStep == timeStep && Same(body.getWorldTransform(), memo.world) &&
           Same(body.getInterpolationWorldTransform(), memo.interpolation) &&
           Same(body.getLinearVelocity(), memo.linear) &&
           Same(body.getAngularVelocity(), memo.angular);
}

void Remember(const btRigidBody& body, Memo& memo, btScalar timeStep) {
    memo.timeStep = timeStep;
    memo.world = body.getWorldTransform();
    memo.interpolation = body.getInterpolationWorldTransform();
    memo.linear = body.getLinearVelocity();
    memo.angular = body.getAngularVelocity();
    memo.valid = true;
}
}  // namespace

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        // Damping keeps a zero velocity zero; the prediction from an unchanged pose at rest is
        // the one already stored.
        Memo* memo =
            skipUnchanged && AtRest(*body) ? MemoOf(*body, &BodyState::predictMemo) : nullptr;
        if (memo != nullptr && Unchanged(*body, *memo, timeStep)) continue;
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        if (memo != nullptr) Remember(*body, *memo, timeStep);
    }
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (body == nullptr || body->getActivationState() == ISLAND_SLEEPING) continue;
        if (!body->isKinematicObject()) continue;
        // Once the velocity has been worked out from a pose to itself, it only repeats.
        Memo* memo = skipUnchanged && body->getMotionState() == nullptr &&
                             Same(body->getWorldTransform(), body->getInterpolationWorldTransform())
                         ? MemoOf(*body, &BodyState::kinematicMemo)
                         : nullptr;
        if (memo != nullptr && Unchanged(*body, *memo, timeStep)) continue;
        body->saveKinematicState(timeStep);
        if (memo != nullptr) Remember(*body, *memo, timeStep);
    }
}

}  // namespace dv
