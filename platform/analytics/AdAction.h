#pragma once

namespace dv::platform {

// What happened to an advert, for the game analytics SDK's ad events.
enum class AdAction : int {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6,
};

}  // namespace dv::platform
