/*
 * Gives the three states of a level run fixed integer values and pairs each with its text name in
 * a compile-time table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/sceneio/EnumName.h"

namespace QX {

// Where one level run stands.
enum class GameState : std::int32_t { Playing = 0, Pause = 1, GameEnd = 2 };

constexpr auto EnumNames(GameState) {
    using N = dv::EnumName<GameState>;
    return std::array{N{GameState::Playing, "Playing"}, N{GameState::Pause, "Pause"},
                      N{GameState::GameEnd, "GameEnd"}};
}

}  // namespace QX
