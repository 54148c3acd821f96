#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// Axes along or about which a body may not move; flags, combined with |.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// True when every flag of PART is set in ALL.
constexpr bool HasConstraint(RigidbodyConstraints all, RigidbodyConstraints part) {
    return (static_cast<unsigned>(all) & static_cast<unsigned>(part)) ==
           static_cast<unsigned>(part);
}

// Scene data names one of the common combinations.
constexpr auto EnumNames(RigidbodyConstraints) {
    using C = RigidbodyConstraints;
    return std::array{EnumName<C>{C::None, "None"},
                      EnumName<C>{C::FreezePositionX, "FreezePositionX"},
                      EnumName<C>{C::FreezePositionY, "FreezePositionY"},
                      EnumName<C>{C::FreezePositionZ, "FreezePositionZ"},
                      EnumName<C>{C::FreezeRotationX, "FreezeRotationX"},
                      EnumName<C>{C::FreezeRotationY, "FreezeRotationY"},
                      EnumName<C>{C::FreezeRotationZ, "FreezeRotationZ"},
                      EnumName<C>{C::FreezePosition, "FreezePosition"},
                      EnumName<C>{C::FreezeRotation, "FreezeRotation"},
                      EnumName<C>{C::FreezeAll, "FreezeAll"}};
}

}  // namespace dv
