#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// Which clock an animator follows: game time (stops at time scale 0) or real time (menus,
// pause screens).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

constexpr auto EnumNames(AnimatorUpdateMode) {
    return std::array{
        EnumName<AnimatorUpdateMode>{AnimatorUpdateMode::Normal, "Normal"},
        EnumName<AnimatorUpdateMode>{AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
}

}  // namespace dv
