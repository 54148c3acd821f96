#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Rect.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkOptions.h"
#include "platform/ads/MediationSdk.h"

namespace dv::platform {

class LocalAdNetwork;
class LocalAdScreen;
class LocalBanner;

// The ad mediation SDK over the local advert network ("mediation" settings): loads answer
// after their loadSeconds, full-screen adverts play on the game's UI, the banner is a strip at
// the bottom centre. Every event arrives on the main loop in a later frame than its call.
// Main thread only; needs a running engine.
class LocalMediationSdk : public MediationSdk {
public:
    explicit LocalMediationSdk(
        AdNetworkOptions options = AdNetworkOptions::FromSettings("mediation"));
    ~LocalMediationSdk() override;
    LocalMediationSdk(const LocalMediationSdk&) = delete;
    LocalMediationSdk& operator=(const LocalMediationSdk&) = delete;

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;

    void LoadRewarded(const std::string& unit) override;
    bool IsRewardedReady(const std::string& unit) const override;
    void ShowRewarded(const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;

    void CreateMRec(const std::string& unit, BannerPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;

    void LoadAppOpen(const std::string& unit) override;
    bool IsAppOpenReady(const std::string& unit) const override;
    void ShowAppOpen(const std::string& unit) override;

    // Reads for tests and tools.
    const std::string& SdkKey() const { return sdkKey; }
    bool IsInitialized() const { return initialized; }
    const AdNetworkOptions& Options() const;
    // The full-screen advert while one of this SDK shows, else nullptr.
    LocalAdScreen* FullScreen() const;
    bool IsFullScreenShowing() const { return FullScreen() != nullptr; }
    // Presses the showing advert's close button; false when none shows or it has no button yet.
    bool PressFullScreenClose();
    // The banner or medium rectangle of UNIT is drawn now; its rectangle in canvas units.
    bool IsBannerVisible(const std::string& unit) const;
    std::optional<Rect> BannerRect(const std::string& unit) const;
    // Taps the drawn banner of UNIT; false when it is not drawn.
    bool TapBanner(const std::string& unit);

    // The advert's format as MediationAdInfo names it: "INTER", "REWARDED", "BANNER", ...
    static std::string InfoFormatName(AdFormat format);

private:
    // What a full-screen show tells, per format.
    struct ShowEvents {
        Signal<const std::string&, const AdError&, const MediationAdInfo&>* displayFailed = nullptr;
        Signal<const std::string&, const MediationAdInfo&>* displayed = nullptr;
        Signal<const std::string&, const MediationAdInfo&>* hidden = nullptr;
        Signal<const std::string&, const MediationAdInfo&>* revenuePaid = nullptr;
    };
    struct UnitState {
        bool loading = false;
        bool ready = false;
    };

    MediationAdInfo Info(AdFormat format, const std::string& unit) const;
    UnitState& Unit(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    // Loads one advert of FORMAT for UNIT; LOADED / FAILED (either may be null) get the answer.
    void Load(AdFormat format, const std::string& unit,
              Signal<const std::string&, const MediationAdInfo&>* loaded,
              Signal<const std::string&, const AdError&>* failed);
    void Show(AdFormat format, const std::string& unit, const ShowEvents& events);
    void Play(AdFormat format, const std::string& unit, const ShowEvents& events);
    void FailShow(const std::string& unit, const AdError& error, const MediationAdInfo& info,
                  const ShowEvents& events);
    void AddBanner(AdFormat format, const std::string& unit, BannerPosition position);
    LocalBanner* FindBanner(const std::string& unit) const;
    void SetBannerWanted(const std::string& unit, bool wanted);

    std::unique_ptr<LocalAdNetwork> network;
    std::string sdkKey;
    bool initialized = false;
    std::array<std::map<std::string, UnitState>, 5> units;  // by AdFormat
    std::map<std::string, std::unique_ptr<LocalBanner>> banners;
};

}  // namespace dv::platform
