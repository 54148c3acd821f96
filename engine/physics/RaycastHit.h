#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

class Collider;
class GameObject;
class Rigidbody;

// Where a ray met a collider.
struct RaycastHit {
    Vector3 point{0.0f};
    // Unit surface normal at the point, facing the ray's origin side.
    Vector3 normal{0.0f};
    // Metres from the ray's origin.
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The body's object when the collider has a body, else the collider's own object.
    GameObject* gameObject = nullptr;
};

}  // namespace dv
