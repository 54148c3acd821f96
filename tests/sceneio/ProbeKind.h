#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv::test {

// An enum with a gap in its values, so reading by number is not reading by position.
enum class ProbeKind { Soldier = 0, Hostage = 1, Boss = 5 };

constexpr auto EnumNames(ProbeKind) {
    return std::array{EnumName<ProbeKind>{ProbeKind::Soldier, "Soldier"},
                      EnumName<ProbeKind>{ProbeKind::Hostage, "Hostage"},
                      EnumName<ProbeKind>{ProbeKind::Boss, "Boss"}};
}

}  // namespace dv::test
