#pragma once

namespace dv {

// How a transition condition tests its parameter.
enum class AnimatorConditionMode {
    Equals,      // bool equals boolValue, int equals threshold
    Greater,     // float or int strictly above threshold
    Less,        // float or int strictly below threshold
    TriggerSet,  // trigger is set; the transition that fires clears it
};

}  // namespace dv
