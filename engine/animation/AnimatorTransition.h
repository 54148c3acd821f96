#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace dv {

// A move from one state (or from any state) to another when every condition holds and, with an
// exit time, once the source state has played that far.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  // state index in the layer, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of the source state, 0.9 = 90 %
    float duration = 0.0f;          // seconds the source keeps playing before the switch
};

}  // namespace dv
