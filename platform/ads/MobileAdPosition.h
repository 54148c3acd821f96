#pragma once

namespace dv::platform {

// The mobile ads SDK's own banner positions; its list starts with Top, the game's with Bottom.
enum class MobileAdPosition : int {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

}  // namespace dv::platform
