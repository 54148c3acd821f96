#pragma once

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

}  // namespace dv::platform
