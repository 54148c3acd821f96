/*
 * Fills the ComponentRegistry with the physics component types, each under the name scene data
 * uses for it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sceneio/ComponentRegistry.h"

namespace dv {

// The strings are what scene data holds, so renaming one cuts off scenes that still use the old
// name. Joint is not listed because it is abstract; its concrete kinds are.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<CharacterJoint>("CharacterJoint");
    registry.Register<HingeJoint>("HingeJoint");
    registry.Register<FixedJoint>("FixedJoint");
}

}  // namespace dv
