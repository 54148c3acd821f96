#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// Where the lines of a Text sit inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The names scene data writes, those of the enumerators.
constexpr auto EnumNames(TextAnchor) {
    return std::array{EnumName<TextAnchor>{TextAnchor::UpperLeft, "UpperLeft"},
                      EnumName<TextAnchor>{TextAnchor::UpperCenter, "UpperCenter"},
                      EnumName<TextAnchor>{TextAnchor::UpperRight, "UpperRight"},
                      EnumName<TextAnchor>{TextAnchor::MiddleLeft, "MiddleLeft"},
                      EnumName<TextAnchor>{TextAnchor::MiddleCenter, "MiddleCenter"},
                      EnumName<TextAnchor>{TextAnchor::MiddleRight, "MiddleRight"},
                      EnumName<TextAnchor>{TextAnchor::LowerLeft, "LowerLeft"},
                      EnumName<TextAnchor>{TextAnchor::LowerCenter, "LowerCenter"},
                      EnumName<TextAnchor>{TextAnchor::LowerRight, "LowerRight"}};
}

}  // namespace dv
