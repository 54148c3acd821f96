#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/MathTypes.h"
#include "engine/physics/CollisionTag.h"

namespace dv {

class Collider;

// The Bullet side of a Rigidbody while it is in a world. The body's origin sits at its centre of
// mass, CENTEROFMASS from the transform's origin (in the transform's axes, metres).
struct BodyState {
    // What one of DynamicsWorld's per-step passes last saw and wrote for this body.
    struct PassMemo {
        btTransform world;
        btTransform interpolation;
        btVector3 linear;
        btVector3 angular;
        btScalar timeStep = 0;
        bool valid = false;
    };

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::vector<Collider*> solids;
    CollisionTag tag;
    Vector3 centerOfMass{0.0f};
    // The transform's world pose as last read or written, to see when game code moved it.
    Vector3 syncedPosition{0.0f};
    Quaternion syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // A kinematic MovePosition/MoveRotation waiting for the next step.
    bool hasMoveTarget = false;
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 preStepVelocity{0.0f};
    // Velocities set while the body is out of the world, given to it when it is built.
    Vector3 pendingVelocity{0.0f};
    Vector3 pendingAngularVelocity{0.0f};
    PassMemo predictMemo;
    PassMemo kinematicMemo;
    bool registered = false;
    bool inWorld = false;
    bool shapeDirty = true;
};

}  // namespace dv
