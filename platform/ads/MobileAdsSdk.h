#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdError.h"
#include "platform/ads/MobileAd.h"
#include "platform/ads/MobileAdPosition.h"
#include "platform/ads/MobileAdSize.h"
#include "platform/ads/MobileBannerView.h"

namespace dv::platform {

// What the game asks of the mobile ads SDK, the second advert network. Loads answer through
// their callback on the main thread, in a later frame: with the advert, or with an error.
class MobileAdsSdk {
public:
    // The loaded advert (null on failure) and the error (set on failure).
    using LoadCallback =
        std::function<void(std::shared_ptr<MobileAd> ad, std::optional<AdError> error)>;

    virtual ~MobileAdsSdk() = default;

    // Starts the SDK; DONE runs on the main thread when it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    // Child-directed treatment (-1 unspecified, 0 no, 1 yes) and the test devices' ids.
    virtual void SetRequestConfiguration(int childDirectedTreatment,
                                         std::vector<std::string> testDeviceIds) = 0;
    // On iOS the SDK can pause the app while a full-screen advert covers it.
    virtual void SetIosAppPauseOnBackground(bool pause) = 0;
    // Opens the SDK's advert inspector; DONE gets the error, or nothing when it opened.
    virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> done) = 0;
    // Runs ACTION on the main thread in a later frame.
    virtual void RunOnMainLoop(std::function<void()> action) = 0;

    // Each request carries one targeting keyword.
    virtual void LoadInterstitial(const std::string& unit, const std::string& keyword,
                                  LoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& unit, const std::string& keyword,
                              LoadCallback done) = 0;
    virtual void LoadRewardedInterstitial(const std::string& unit, const std::string& keyword,
                                          LoadCallback done) = 0;
    // App-open adverts are loaded for a screen orientation; the game asks for portrait.
    virtual void LoadAppOpen(const std::string& unit, bool portrait, const std::string& keyword,
                             LoadCallback done) = 0;

    // A banner view for UNIT, not yet loaded.
    virtual std::unique_ptr<MobileBannerView> CreateBanner(const std::string& unit,
                                                           MobileAdSize size,
                                                           MobileAdPosition position) = 0;
    // The anchored adaptive banner size for the current orientation at full width.
    virtual MobileAdSize AnchoredAdaptiveSize() const = 0;
};

}  // namespace dv::platform
