#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkOptions.h"
#include "platform/ads/MobileAdsSdk.h"

namespace dv::platform {

class LocalAdNetwork;
class LocalAdScreen;

// The mobile ads SDK over the local advert network ("mobile" settings): loads answer through
// their callback after their loadSeconds, full-screen adverts play on the game's UI, banner
// views draw as strips; paid values are millionths of the configured currency. Every answer
// and event arrives on the main loop in a later frame than its call. Main thread only; needs
// a running engine.
class LocalMobileAdsSdk : public MobileAdsSdk {
public:
    explicit LocalMobileAdsSdk(AdNetworkOptions options = AdNetworkOptions::FromSettings("mobile"));
    ~LocalMobileAdsSdk() override;
    LocalMobileAdsSdk(const LocalMobileAdsSdk&) = delete;
    LocalMobileAdsSdk& operator=(const LocalMobileAdsSdk&) = delete;

    void Initialize(std::function<void()> done) override;
    void SetRequestConfiguration(int childDirectedTreatment,
                                 std::vector<std::string> testDeviceIds) override;
    void SetIosAppPauseOnBackground(bool pause) override;
    void OpenAdInspector(std::function<void(std::optional<AdError>)> done) override;
    void RunOnMainLoop(std::function<void()> action) override;

    void LoadInterstitial(const std::string& unit, const std::string& keyword,
                          LoadCallback done) override;
    void LoadRewarded(const std::string& unit, const std::string& keyword,
                      LoadCallback done) override;
    void LoadRewardedInterstitial(const std::string& unit, const std::string& keyword,
                                  LoadCallback done) override;
    void LoadAppOpen(const std::string& unit, bool portrait, const std::string& keyword,
                     LoadCallback done) override;

    std::unique_ptr<MobileBannerView> CreateBanner(const std::string& unit, MobileAdSize size,
                                                   MobileAdPosition position) override;
    MobileAdSize AnchoredAdaptiveSize() const override;

    // Reads for tests and tools.
    const AdNetworkOptions& Options() const;
    bool IsInitialized() const { return initialized; }
    int ChildDirectedTreatment() const { return childDirected; }
    const std::vector<std::string>& TestDeviceIds() const { return testDevices; }
    bool PausesAppOnBackground() const { return pauseOnBackground; }
    // The keyword and unit of the last request of any kind.
    const std::string& LastKeyword() const { return lastKeyword; }
    const std::string& LastUnit() const { return lastUnit; }
    // The full-screen advert while one of this SDK shows, else nullptr.
    LocalAdScreen* FullScreen() const;
    bool IsFullScreenShowing() const { return FullScreen() != nullptr; }
    // Presses the showing advert's close button; false when none shows or it has no button yet.
    bool PressFullScreenClose();
    // A banner view of UNIT is drawn now; the rectangle of the drawn one (else of one that is
    // not) in canvas units; a tap on the drawn one (false when none is drawn).
    bool IsBannerVisible(const std::string& unit) const;
    std::optional<Rect> BannerRect(const std::string& unit) const;
    bool TapBanner(const std::string& unit);

private:
    void Load(AdFormat format, bool rewarded, const std::string& unit, const std::string& keyword,
              LoadCallback done);

    std::shared_ptr<LocalAdNetwork> network;
    bool initialized = false;
    int childDirected = -1;
    std::vector<std::string> testDevices;
    bool pauseOnBackground = false;
    std::string lastKeyword;
    std::string lastUnit;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace dv::platform
