#pragma once

#include <array>
#include <cstdint>

#include "engine/sceneio/EnumName.h"

namespace QX {

// What a PlayerMove drives: a runner (the level's or a cut scene's) or a prop circling a target.
enum class PlayerEnum : std::int32_t { Myplayer = 0, CutscenePlayer = 1, RotatePlayer = 2 };

constexpr auto EnumNames(PlayerEnum) {
    using N = dv::EnumName<PlayerEnum>;
    return std::array{N{PlayerEnum::Myplayer, "Myplayer"},
                      N{PlayerEnum::CutscenePlayer, "CutscenePlayer"},
                      N{PlayerEnum::RotatePlayer, "RotatePlayer"}};
}

}  // namespace QX
