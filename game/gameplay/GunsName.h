#pragma once

#include <cstdint>

namespace QX {

// The special weapons by name.
enum class GunsName : std::int32_t {
    RailGun = 0,
    Degterve = 1,
    Vickers = 2,
    RocketLauncher = 3,
    LauncherX = 4
};

}  // namespace QX
