#pragma once

#include <array>
#include <cstdint>

#include "engine/sceneio/EnumName.h"

namespace QX {

// The cross-promotion feed an AdManager reads: one feed address per channel (settings
// promo.feeds.<name>). ChannelFour carries the video feed.
enum class ChannelName : std::int32_t {
    ChannelOne = 0,
    ChannelTwo = 1,
    ChannelThree = 2,
    ChannelFour = 3,
    ChannelFive = 4,
};

constexpr auto EnumNames(ChannelName) {
    using N = dv::EnumName<ChannelName>;
    return std::array{
        N{ChannelName::ChannelOne, "ChannelOne"}, N{ChannelName::ChannelTwo, "ChannelTwo"},
        N{ChannelName::ChannelThree, "ChannelThree"}, N{ChannelName::ChannelFour, "ChannelFour"},
        N{ChannelName::ChannelFive, "ChannelFive"}};
}

}  // namespace QX
