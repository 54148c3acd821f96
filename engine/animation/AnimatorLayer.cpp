/*
 * Finds a state's index by linear search; of duplicate names the first wins.
 */
#include "engine/animation/AnimatorLayer.h"

namespace dv {

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace dv
