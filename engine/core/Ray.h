#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// A half-line from ORIGIN along DIRECTION (unit length), in world space.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace dv
