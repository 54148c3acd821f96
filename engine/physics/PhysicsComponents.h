#pragma once

namespace dv {

class ComponentRegistry;

// Registers the physics components scene data may name: Rigidbody, BoxCollider, SphereCollider,
// CapsuleCollider, CharacterJoint, HingeJoint, FixedJoint.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace dv
