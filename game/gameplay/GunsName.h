/*
 * Gives five special weapons fixed values from 0 to 4 and pairs each with a text name; a new
 * weapon needs an entry in both the enum and the table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/sceneio/EnumName.h"

namespace QX {

// The special weapons by name.
enum class GunsName : std::int32_t {
    RailGun = 0,
    Degterve = 1,
    Vickers = 2,
    RocketLauncher = 3,
    LauncherX = 4
};

constexpr auto EnumNames(GunsName) {
    using N = dv::EnumName<GunsName>;
    return std::array{N{GunsName::RailGun, "RailGun"}, N{GunsName::Degterve, "Degterve"},
                      N{GunsName::Vickers, "Vickers"},
                      N{GunsName::RocketLauncher, "RocketLauncher"},
                      N{GunsName::LauncherX, "LauncherX"}};
}

}  // namespace QX
