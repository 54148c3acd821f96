#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv::platform {

// Where a banner sits on the screen; the values are what scene data stores.
enum class BannerPosition : int {
    Bottom = 0,
    Top = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

// Scene data may name the value or give its number.
constexpr auto EnumNames(BannerPosition) {
    using N = dv::EnumName<BannerPosition>;
    return std::array{
        N{BannerPosition::Bottom, "Bottom"},         N{BannerPosition::Top, "Top"},
        N{BannerPosition::TopLeft, "TopLeft"},       N{BannerPosition::TopRight, "TopRight"},
        N{BannerPosition::BottomLeft, "BottomLeft"}, N{BannerPosition::BottomRight, "BottomRight"},
        N{BannerPosition::Center, "Center"}};
}

}  // namespace dv::platform
