#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/MathTypes.h"
#include "engine/physics/CollisionTag.h"

namespace dv {

class Rigidbody;

// The Bullet side of a Collider while it is in a world.
struct ColliderState {
    enum class Placement { None, Static, Trigger, InBody };

    std::unique_ptr<btCollisionShape> shape;
    // Its own object when static or a trigger (a ghost in the sensor group).
    std::unique_ptr<btCollisionObject> object;
    CollisionTag tag;
    Placement placement = Placement::None;
    // The body the collider moves with (solid: in its compound).
    Rigidbody* body = nullptr;
    Vector3 builtScale{0.0f};
    Vector3 syncedPosition{0.0f};
    Quaternion syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool registered = false;
    bool shapeDirty = true;
};

}  // namespace dv
