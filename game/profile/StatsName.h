/*
 * Lists the profile's statistic counters and turns each into the text it is saved under. EnumNames
 * holds the pairs and StatsKey searches them, so the list is the single source of the keys.
 * Changing a text there points the counter at a different saved value.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/sceneio/EnumName.h"

namespace QX {

// The statistic counters of the profile, each saved under its own name ("Kills").
enum class StatsName {
    Battles = 0,
    Victories = 1,
    Losses = 2,
    Kills = 3,
    Scores = 4,
    Time = 5,
    Hit = 6,
    Assist = 7,
    Headshot = 8,
    Death = 9,
    MaxKills = 10,
    Shots = 11,
    DoubleKills = 12,
};

constexpr auto EnumNames(StatsName) {
    using N = dv::EnumName<StatsName>;
    // A counter added to the enum needs a pair here too, or StatsKey returns an empty key for it.
    return std::array{N{StatsName::Battles, "Battles"},
                      N{StatsName::Victories, "Victories"},
                      N{StatsName::Losses, "Losses"},
                      N{StatsName::Kills, "Kills"},
                      N{StatsName::Scores, "Scores"},
                      N{StatsName::Time, "Time"},
                      N{StatsName::Hit, "Hit"},
                      N{StatsName::Assist, "Assist"},
                      N{StatsName::Headshot, "Headshot"},
                      N{StatsName::Death, "Death"},
                      N{StatsName::MaxKills, "MaxKills"},
                      N{StatsName::Shots, "Shots"},
                      N{StatsName::DoubleKills, "DoubleKills"}};
}

// "Battles" .. "DoubleKills"; empty for a value outside the enum.
constexpr std::string_view StatsKey(StatsName stats) {
    // The argument serves only to pick this enum's EnumNames overload; its value is compared
    // below.
    for (const auto& entry : EnumNames(stats)) {
        if (entry.value == stats) return entry.name;
    }
    return {};
}

}  // namespace QX
