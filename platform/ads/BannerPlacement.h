#pragma once

#include "engine/core/MathTypes.h"
#include "platform/ads/BannerPosition.h"
#include "platform/ads/MobileAdPosition.h"
#include "platform/ads/MobileAdSize.h"

namespace dv::platform {

// Where a local banner sits and how large it is: an anchor point of the screen (fractions,
// y up; the banner's own matching point sits there) and a size in density-independent points.
struct BannerPlacement {
    Vector2 anchor{0.5f, 0.0f};  // bottom centre
    int widthDp = 320;           // -1: the screen's full width
    int heightDp = 50;
    bool fullWidthStrip = false;  // a background strip across the screen behind it

    // The mediation banner at POSITION: WIDTHDP x HEIGHTDP over a full-width strip.
    static BannerPlacement Mediation(BannerPosition position, int widthDp, int heightDp);
    // The mobile network's banner of SIZE at POSITION.
    static BannerPlacement Mobile(MobileAdPosition position, MobileAdSize size);
};

}  // namespace dv::platform
