#pragma once

namespace dv {

class Collider;
class Rigidbody;

// What a Bullet collision object stands for; its user pointer points here.
struct CollisionTag {
    enum class Kind { StaticCollider, Trigger, Body };

    Kind kind = Kind::StaticCollider;
    // The collider of a static or trigger object (a body's colliders are its compound's children).
    Collider* collider = nullptr;
    // The body itself, or the body a trigger moves with.
    Rigidbody* body = nullptr;
    int layer = 0;
    // False for a body whose colliders are all triggers: its own object then touches nothing.
    bool hasSolids = true;
};

}  // namespace dv
