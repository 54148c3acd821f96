#pragma once

#include <string>

namespace dv {

// A method called by name on the animator's object when its state passes normalizedTime.
struct AnimationEvent {
    float normalizedTime = 0.0f;  // 0..1 of the state's length
    std::string method;           // "OnFireShot"
};

}  // namespace dv
