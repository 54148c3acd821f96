/*
 * Finds a parameter by linear search; conditions store the resulting index in place of the name.
 */
#include "engine/animation/AnimatorController.h"

namespace dv {

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace dv
