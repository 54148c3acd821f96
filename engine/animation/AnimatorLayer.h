#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace dv {

// A state machine of a controller: its states, the one it starts in, and its transitions in the
// order they are tried (from "Any" first, then from the current state).
struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;

    // Index of the state NAME, or -1.
    int FindState(std::string_view stateName) const;
};

}  // namespace dv
