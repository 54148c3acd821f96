#pragma once

#include <string>

#include "engine/animation/AnimatorParameterType.h"

namespace dv {

// One parameter of a controller with its default; an animator copies the defaults when its
// controller is set.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool boolValue = false;  // Bool and Trigger
    float floatValue = 0.0f;
    int intValue = 0;
};

}  // namespace dv
