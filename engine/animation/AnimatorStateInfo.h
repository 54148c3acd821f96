#pragma once

#include <string>
#include <string_view>

namespace dv {

// What a layer of an animator is playing, as GetCurrentStateInfo reports it.
struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    // Played fraction of the state; counts on past 1 (a looping state's integer part is its
    // finished loops, a state that played once stays at or above 1).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds at speed 1
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
    bool IsTag(std::string_view stateTag) const { return tag == stateTag; }
};

}  // namespace dv
