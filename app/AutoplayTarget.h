#pragma once

#include <vector>

#include "engine/core/MathTypes.h"

namespace dv {
class GameObject;
}

namespace dv::app {

// Something the built-in player may throw at: the object whose parts a tap's ray has to meet
// and the world points worth aiming at, best first (a soldier's head before its body).
struct AutoplayTarget {
    // In the order they are dealt with: a bullet that arrives ends the level, a shooter fires
    // such bullets, the others have to walk or fly up first.
    enum class Kind { Bullet, Shooter, Soldier, Droid };

    Kind kind = Kind::Soldier;
    const GameObject* root = nullptr;
    std::vector<Vector3> aimPoints;
    std::vector<Vector3> fallbackPoints;  // body parts, when the head is hidden or not chosen
    float distance = 0.0f;                // metres from the camera
};

}  // namespace dv::app
