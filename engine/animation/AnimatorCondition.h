#pragma once

#include <cstddef>

#include "engine/animation/AnimatorConditionMode.h"

namespace dv {

// One test of a transition on a controller parameter (by its index in the controller).
struct AnimatorCondition {
    std::size_t parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::TriggerSet;
    bool boolValue = true;
    float threshold = 0.0f;
};

}  // namespace dv
