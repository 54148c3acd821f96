#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// Which way a Filled image grows as its fillAmount rises.
enum class FillMethod {
    Horizontal,  // from the left edge rightwards (health and progress bars)
    Vertical,    // from the bottom edge upwards
    Radial,      // clockwise from twelve o'clock around the centre (cooldown rings)
};

// The names scene data writes, those of the enumerators.
constexpr auto EnumNames(FillMethod) {
    return std::array{EnumName<FillMethod>{FillMethod::Horizontal, "Horizontal"},
                      EnumName<FillMethod>{FillMethod::Vertical, "Vertical"},
                      EnumName<FillMethod>{FillMethod::Radial, "Radial"}};
}

}  // namespace dv
