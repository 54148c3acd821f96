#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

// One key of a curve: a value at a time (normalised for animator states, seconds for
// timelines). Rotations are Euler degrees.
struct PoseKey {
    float time = 0.0f;
    Vector3 value{0.0f};
};

}  // namespace dv
