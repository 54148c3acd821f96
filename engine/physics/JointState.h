#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/core/MathTypes.h"

namespace dv {

// The Bullet side of a Joint. The frames are fixed the first time the joint is built (in the
// transform spaces of its two bodies, or the world for no connected body), so that rebuilding it
// after a body left and came back restores the same rest pose.
struct JointState {
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;
    bool framesKnown = false;
    Vector3 framePositionA{0.0f};
    Quaternion frameRotationA{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 framePositionB{0.0f};
    Quaternion frameRotationB{1.0f, 0.0f, 0.0f, 0.0f};
    bool registered = false;
};

}  // namespace dv
