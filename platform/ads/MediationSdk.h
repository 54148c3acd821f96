#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdReward.h"
#include "platform/ads/BannerPosition.h"
#include "platform/ads/MediationAdInfo.h"

namespace dv::platform {

// What the game asks of the ad mediation SDK. Every operation takes the ad unit it is for;
// every event arrives on the main thread, in a later frame than the call that caused it.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the SDK; OnInitialized follows.
    virtual void Initialize() = 0;
    Signal<> OnInitialized;

    // Full-screen formats. Show does nothing (and raises DisplayFailed) when nothing is ready.
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    Signal<const std::string&, const MediationAdInfo&> InterstitialLoaded;
    Signal<const std::string&, const AdError&> InterstitialLoadFailed;
    Signal<const std::string&, const AdError&, const MediationAdInfo&> InterstitialDisplayFailed;
    Signal<const std::string&, const MediationAdInfo&> InterstitialHidden;
    Signal<const std::string&, const MediationAdInfo&> InterstitialRevenuePaid;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;
    Signal<const std::string&, const MediationAdInfo&> RewardedLoaded;
    Signal<const std::string&, const AdError&> RewardedLoadFailed;
    Signal<const std::string&, const AdError&, const MediationAdInfo&> RewardedDisplayFailed;
    Signal<const std::string&, const MediationAdInfo&> RewardedDisplayed;
    Signal<const std::string&, const MediationAdInfo&> RewardedClicked;
    Signal<const std::string&, const MediationAdInfo&> RewardedHidden;
    // Raised when the video has played to its end, before RewardedHidden.
    Signal<const std::string&, const AdReward&, const MediationAdInfo&> RewardedReceivedReward;
    Signal<const std::string&, const MediationAdInfo&> RewardedRevenuePaid;

    // The banner: created hidden, loads (and reloads) on its own, shown on request.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    Signal<const std::string&, const MediationAdInfo&> BannerLoaded;
    Signal<const std::string&, const AdError&> BannerLoadFailed;
    Signal<const std::string&, const MediationAdInfo&> BannerClicked;
    Signal<const std::string&, const MediationAdInfo&> BannerExpanded;
    Signal<const std::string&, const MediationAdInfo&> BannerCollapsed;
    Signal<const std::string&, const MediationAdInfo&> BannerRevenuePaid;

    // The medium rectangle: wrapped, never set up by the game.
    virtual void CreateMRec(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;

    virtual void LoadAppOpen(const std::string& unit) = 0;
    virtual bool IsAppOpenReady(const std::string& unit) const = 0;
    virtual void ShowAppOpen(const std::string& unit) = 0;
    Signal<const std::string&, const MediationAdInfo&> AppOpenDisplayed;
    Signal<const std::string&, const MediationAdInfo&> AppOpenHidden;
    Signal<const std::string&, const MediationAdInfo&> AppOpenRevenuePaid;
};

}  // namespace dv::platform
