#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// The local axis a capsule's length runs along.
enum class CapsuleDirection { X, Y, Z };

constexpr auto EnumNames(CapsuleDirection) {
    return std::array{EnumName<CapsuleDirection>{CapsuleDirection::X, "X"},
                      EnumName<CapsuleDirection>{CapsuleDirection::Y, "Y"},
                      EnumName<CapsuleDirection>{CapsuleDirection::Z, "Z"}};
}

}  // namespace dv
