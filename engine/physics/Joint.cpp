/*
 * Holds the settings common to joints and tells the PhysicsWorld when they change. Enabling
 * registers the joint and disabling removes it, while the constraint itself is built later, in the
 * world's Prepare. The setters go through MarkChanged, whose flag says whether the stored rest
 * frames must be measured again.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "engine/physics/JointState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

Joint::Joint() : state(std::make_unique<JointState>()) {}

Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    MarkChanged(true);
}

void Joint::SetAnchor(const Vector3& value) {
    anchor = value;
    MarkChanged(true);
}

void Joint::SetAxis(const Vector3& value) {
    // A vector too short to normalise falls back to the x axis; (0, 2, 0) is stored as (0, 1, 0).
    axis = glm::length(value) > 1e-6f ? glm::normalize(value) : Vector3(1.0f, 0.0f, 0.0f);
    MarkChanged(true);
}

void Joint::SetEnableCollision(bool value) {
    enableCollision = value;
    MarkChanged(false);
}

void Joint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->AddJoint(*this);
}

void Joint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveJoint(*this);
}

void Joint::MarkChanged(bool framesToo) {
    if (PhysicsWorld* world = PhysicsWorld::Find(); world != nullptr && state->registered) {
        world->JointChanged(*this, framesToo);
    } else if (framesToo) {
        // An unregistered joint has no constraint to drop, but its old frames must still be
        // forgotten so that the next build measures them with the new anchor, axis or body.
        state->framesKnown = false;
    }
}

void Joint::Describe(FieldTable<Joint>& f) {
    f.Add("connectedBody", &Joint::connectedBody);
    f.Add("anchor", &Joint::SetAnchor);
    f.Add("axis", &Joint::SetAxis);
    f.Add("enableCollision", &Joint::SetEnableCollision);
}

}  // namespace dv
