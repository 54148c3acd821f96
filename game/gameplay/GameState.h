#pragma once

#include <cstdint>

namespace QX {

// Where one level run stands.
enum class GameState : std::int32_t { Playing = 0, Pause = 1, GameEnd = 2 };

}  // namespace QX
