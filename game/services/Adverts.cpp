/*
 * Forwards each advert request to the scene component that serves it, looking the component up
 * anew on each call so that nothing is cached across scenes.
 */
#include "game/services/Adverts.h"

#include <spdlog/spdlog.h>

#include "game/services/AdMob.h"
#include "game/services/AdsManager.h"

namespace QX {

namespace {

// Warns and returns null when no manager exists, so callers need only test the pointer. WHAT is
// read before the call returns, which lets callers pass a temporary string.
AdsManager* Mediation(std::string_view what) {
    if (!AdsManager::Insatance) spdlog::warn("No AdsManager: {} is not shown", what);
    return AdsManager::Insatance.Get();
}

}  // namespace

void Adverts::ShowInterstitial(std::string_view placement) {
    if (AdsManager* ads = Mediation(fmt::format("the \"{}\" interstitial", placement)))
        ads->ShowInterstitial(placement);
}

void Adverts::ShowRewardedAd() {
    if (AdsManager* ads = Mediation("the rewarded video")) ads->ShowRewardedAd();
}

void Adverts::ShowBanner() {
    if (AdsManager* ads = Mediation("the banner")) ads->ShowBanner();
}

void Adverts::HideMobileBanner() {
    if (AdMob::Instance) {
        AdMob::Instance->HideBanner();
    } else {
        spdlog::warn("No AdMob: its banner is not hidden");
    }
}

}  // namespace QX
