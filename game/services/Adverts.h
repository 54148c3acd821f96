#pragma once

#include <string_view>

namespace QX {

// The game's advert requests, each sent to the facade of the boot scene that serves it
// (AdsManager, or AdMob for its own banner). A facade that is missing, as in a scene started on
// its own, is written to the log and the request is skipped.
class Adverts {
public:
    // An interstitial for PLACEMENT ("Pause", "LVLFail", "Win", "Loading"), reported whether
    // or not one is shown.
    static void ShowInterstitial(std::string_view placement);
    // A rewarded video; its reward reaches Controller::ActionVideo.
    static void ShowRewardedAd();
    // The mediation banner, wanted on screen from now on.
    static void ShowBanner();
    // The second network's banner, hidden and released.
    static void HideMobileBanner();
};

}  // namespace QX
