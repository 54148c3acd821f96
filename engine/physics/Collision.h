#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/ContactPoint.h"

namespace dv {

class Collider;
class GameObject;
class Rigidbody;

// What OnCollisionEnter receives: the other side of a new contact. The pointers stay valid for
// the call (destruction waits for the end of the frame).
struct Collision {
    Collider* collider = nullptr;
    // The other collider's body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    // The other body's object when there is a body, else the other collider's.
    GameObject* gameObject = nullptr;
    // Velocity of the other side relative to this one just before the hit, in m/s.
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace dv
