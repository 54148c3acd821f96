#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/PoseCurve.h"

namespace dv {

// One state of a layer: a clip of LENGTH seconds that plays once or loops, with its events and
// the pose curves it drives (keys at normalised times).
struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;  // seconds at speed 1, > 0
    bool loop = false;
    float speed = 1.0f;  // multiplies the animator's speed
    std::vector<AnimationEvent> events;
    std::vector<PoseCurve> curves;
};

}  // namespace dv
