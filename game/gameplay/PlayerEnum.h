#pragma once

#include <cstdint>

namespace QX {

enum class PlayerEnum : std::int32_t { Myplayer = 0, CutscenePlayer = 1, RotatePlayer = 2 };

}  // namespace QX
