#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdFormat.h"

namespace dv::platform {

// One full-screen advert as the local network's screen plays it, and whom it tells.
struct FullScreenAd {
    std::string network;  // "mediation", "mobile": shown under the title
    AdFormat format = AdFormat::Interstitial;
    double lengthSeconds = 5.0;         // real seconds it plays
    double closableAfterSeconds = 5.0;  // real seconds until the close button shows (<= length)
    bool autoClose = false;             // closes itself once it has played
    std::function<void()> opened;       // it is on the screen
    std::function<void()> ended;        // it played to its end (a rewarded one has earned)
    std::function<void()> closed;       // it left the screen, played or not
};

}  // namespace dv::platform
