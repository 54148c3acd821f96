#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"

namespace dv {

// The shared, read-only description of an animator: parameters and layers. Loaded from
// content/animators/NAME.json (see README.md) or built in code; animators point at it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;  // at least one

    // Index of the parameter NAME, or -1.
    int FindParameter(std::string_view parameterName) const;
};

}  // namespace dv
