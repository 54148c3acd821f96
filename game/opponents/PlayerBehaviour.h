#pragma once

#include <array>
#include <cstdint>

#include "engine/sceneio/EnumName.h"

namespace QX {

// The movement pattern a MoveForward runs, chosen by the level data.
enum class PlayerBehaviour : std::int32_t {
    SmartFollow = 0,        // keep pace with the player along z
    WaypointFollow = 1,     // run through the waypoints, then follow
    SpiralMove = 2,         // advance along z while circling a centre object
    SpiralMoveReverse = 3,  // the same, circling the other way when nearer
    BossFollow = 4,         // close in along -z at a fixed speed
};

constexpr auto EnumNames(PlayerBehaviour) {
    using N = dv::EnumName<PlayerBehaviour>;
    return std::array{N{PlayerBehaviour::SmartFollow, "SmartFollow"},
                      N{PlayerBehaviour::WaypointFollow, "WaypointFollow"},
                      N{PlayerBehaviour::SpiralMove, "SpiralMove"},
                      N{PlayerBehaviour::SpiralMoveReverse, "SpiralMoveReverse"},
                      N{PlayerBehaviour::BossFollow, "BossFollow"}};
}

}  // namespace QX
