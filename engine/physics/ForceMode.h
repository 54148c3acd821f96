#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// How Rigidbody::AddForce reads its vector, for one fixed step of length dt on a body of mass m.
enum class ForceMode {
    Force,           // newtons: velocity changes by F / m * dt
    Acceleration,    // m/s²: velocity changes by a * dt whatever the mass
    Impulse,         // N·s: velocity changes by I / m at once
    VelocityChange,  // m/s: velocity changes by v at once whatever the mass
};

constexpr auto EnumNames(ForceMode) {
    return std::array{EnumName<ForceMode>{ForceMode::Force, "Force"},
                      EnumName<ForceMode>{ForceMode::Acceleration, "Acceleration"},
                      EnumName<ForceMode>{ForceMode::Impulse, "Impulse"},
                      EnumName<ForceMode>{ForceMode::VelocityChange, "VelocityChange"}};
}

}  // namespace dv
