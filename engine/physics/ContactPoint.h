#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

class Collider;

// One point where two colliders touch, seen from the collider that receives it.
struct ContactPoint {
    Vector3 point{0.0f};
    // Unit normal pointing from the other collider towards this one.
    Vector3 normal{0.0f, 1.0f, 0.0f};
    // Metres; negative when the two overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace dv
