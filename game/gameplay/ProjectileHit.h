#pragma once

#include "engine/core/MathTypes.h"

namespace dv {
class GameObject;
}

namespace QX {

// What a landed projectile brings to the figure it stuck in, which takes the hit itself.
struct ProjectileHit {
    dv::GameObject* part = nullptr;  // the object aimed at: a body part, a head, a droid
    dv::Vector3 point{0.0f};         // the world point aimed at, metres
    float damageMultiplier = 1.0f;   // factor on the figure's own damage values (1, +0.1 a level)
    bool spent = false;              // this projectile has already cost a figure health
};

}  // namespace QX
