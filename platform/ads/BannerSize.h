#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv::platform {

// A banner's size class; the values are what scene data stores.
enum class BannerSize : int {
    Banner = 0,           // 320 x 50
    SmartBanner = 1,      // full width x 50
    MediumRectangle = 2,  // 300 x 250
    IABBanner = 3,        // 468 x 60
    Leaderboard = 4,      // 728 x 90
    Adaptive = 5,         // full width, height by the screen
};

// Scene data may name the value or give its number.
constexpr auto EnumNames(BannerSize) {
    using N = dv::EnumName<BannerSize>;
    return std::array{N{BannerSize::Banner, "Banner"},
                      N{BannerSize::SmartBanner, "SmartBanner"},
                      N{BannerSize::MediumRectangle, "MediumRectangle"},
                      N{BannerSize::IABBanner, "IABBanner"},
                      N{BannerSize::Leaderboard, "Leaderboard"},
                      N{BannerSize::Adaptive, "Adaptive"}};
}

}  // namespace dv::platform
