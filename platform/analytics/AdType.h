#pragma once

namespace dv::platform {

// The kind of advert, for the game analytics SDK's ad events.
enum class AdType : int {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7,
};

}  // namespace dv::platform
