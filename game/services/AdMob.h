#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/EnumName.h"
#include "engine/ui/PersistentCall.h"
#include "platform/ads/BannerPosition.h"
#include "platform/ads/BannerSize.h"
#include "platform/ads/MobileAd.h"
#include "platform/ads/MobileAdPosition.h"
#include "platform/ads/MobileAdSize.h"
#include "platform/ads/MobileBannerView.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace dv::platform {
class MobileAdsSdk;
}  // namespace dv::platform

namespace QX {

// The second advert network (the mobile ads SDK), behind AdsManager: it serves interstitials,
// rewarded videos and app-open adverts when the mediation network has none, and owns the three
// flags both facades share. Lives for the whole run, on the same object as AdsManager.
class AdMob : public dv::Behaviour {
public:
    enum class RequestFloorType { High = 0, Meduim = 1, Simple = 2 };
    // What the SDK's foreground/background notification says.
    enum class AppState { Background = 0, Foreground = 1 };
    using LocalTime = std::chrono::system_clock::time_point;

    std::string outputMessage;
    std::string bannerID;  // the units are copied in by AdsManager when it starts
    std::string bannerIDMed;
    std::string bannerIDHigh;
    std::string interstitialID;
    std::string InterHighFloorID;
    std::string InterMediumFloorID;
    std::string rewardedID;  // also the rewarded interstitial's unit
    std::string appOpenID;
    std::string appId;
    // A full-screen advert was opened: the next return to the foreground shows no app-open.
    bool isInterstialAdPresent = false;
    RequestFloorType FloorType = RequestFloorType::High;  // not used by any request
    dv::platform::BannerSize RectbannerSize = dv::platform::BannerSize::Banner;
    // Derived by BannerSpecs; no banner request uses them.
    dv::platform::MobileAdPosition adPosition = dv::platform::MobileAdPosition::Top;
    dv::platform::MobileAdPosition adPositionRect = dv::platform::MobileAdPosition::Top;
    dv::platform::MobileAdSize adSize = dv::platform::MobileAdSize::Banner();
    dv::platform::MobileAdSize adSizeRect = dv::platform::MobileAdSize::Banner();
    // How long a loaded app-open advert may be shown, by the local clock.
    std::chrono::system_clock::duration APPOPEN_TIMEOUT = std::chrono::hours(4);
    LocalTime appOpenExpireTime{};
    std::shared_ptr<dv::platform::MobileAd> appOpenAd;
    std::unique_ptr<dv::platform::MobileBannerView> bannerView;
    std::shared_ptr<dv::platform::MobileAd> interstitialAd;
    std::shared_ptr<dv::platform::MobileAd> rewardedAd;
    std::shared_ptr<dv::platform::MobileAd> rewardedInterstitialAd;
    // The game wants a banner on screen (raised by AdsManager::ShowBanner, lowered by HideBanner).
    bool IsShownBanner = false;
    // Calls by name made at the points their names say (scene data).
    std::vector<dv::PersistentCall> OnAdLoadedEvent;
    std::vector<dv::PersistentCall> OnAdFailedToLoadEvent;
    std::vector<dv::PersistentCall> OnAdOpeningEvent;
    std::vector<dv::PersistentCall> OnAdFailedToShowEvent;    // never notified
    std::vector<dv::PersistentCall> OnUserEarnedRewardEvent;  // never notified
    std::vector<dv::PersistentCall> OnAdClosedEvent;
    // The first AdMob to wake.
    static dv::Ref<AdMob> Instance;
    dv::platform::BannerPosition bannerPosition = dv::platform::BannerPosition::Bottom;
    dv::platform::BannerSize bannerSize = dv::platform::BannerSize::Banner;
    dv::platform::BannerPosition rectbannerPosition = dv::platform::BannerPosition::Bottom;
    dv::platform::BannerSize rectbannerSize = dv::platform::BannerSize::Banner;  // not read
    // App-open adverts may be shown now; false for 1 s after each app-open show.
    bool toggle = true;

    // The local clock the app-open expiry is measured by; tests replace it. Never empty.
    static std::function<LocalTime()> LocalNow;

    static void Describe(dv::FieldTable<AdMob>& f);

    // Shows the held interstitial (raising isInterstialAdPresent), or requests one.
    void ShowInterstitial();
    // Shows the held rewarded video, or the toast "Reward is not Loaded yet" and a request. The
    // reward goes to Controller::ActionVideo(true) when the video closes.
    void ShowRewardedAdmob();
    // Shows the app-open advert when GlobalConstant::isAppOpen, IsAppOpenAdAvailable and toggle.
    void ShowAppOpenAd();
    // An app-open advert is held, can show, and the local clock is before appOpenExpireTime.
    bool IsAppOpenAdAvailable() const;
    // Shows the banner view, or requests one when there is none.
    void ShowBanner();
    // Hides the banner view and releases it; the next ShowBanner requests a fresh one.
    void HideBanner();
    void RequestBannerAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void RequestAndLoadAppOpenAd();
    // Shows the rewarded interstitial, or falls back to AdsManager::ShowRewardedAd.
    void ShowRewardedInterstitialAd();
    void DestroyInterstitialAd();
    void DestroyAppOpenAd();
    // toggle comes back true 1 s (game time) later: the delayed call "AppOpenToggle".
    void CallToggleAfterSecond();
    void AppOpenToggle();
    // The SDK's foreground/background notification; the game does not subscribe it.
    void OnAppStateChanged(AppState state);
    void OpenAdInspector();
    // Loads the consent scene "GoogleUmpScene".
    void LoadUmpScene();
    void PrintStatus(const std::string& message);
    // Derives adPosition/adPositionRect and adSize/adSizeRect from the game's banner settings.
    void BannerSpecs();

    DV_METHODS(AdMob, dv::Behaviour, DV_METHOD(AdMob, AppOpenToggle))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The installed SDK, or nullptr (logged once per component).
    dv::platform::MobileAdsSdk* Sdk();
    void OnInitializationComplete();
    void RegisterBannerHandlers(dv::platform::MobileBannerView& view);
    void RegisterInterstitialHandlers(dv::platform::MobileAd& ad);
    void RegisterRewardedHandlers(dv::platform::MobileAd& ad);
    void RegisterRewardedInterstitialHandlers(dv::platform::MobileAd& ad);
    void RegisterAppOpenHandlers(dv::platform::MobileAd& ad);
    void ReleaseBannerView();

    std::string keyword;
    bool reportedMissingSdk = false;
};

constexpr auto EnumNames(AdMob::RequestFloorType) {
    using N = dv::EnumName<AdMob::RequestFloorType>;
    return std::array{N{AdMob::RequestFloorType::High, "High"},
                      N{AdMob::RequestFloorType::Meduim, "Meduim"},
                      N{AdMob::RequestFloorType::Simple, "Simple"}};
}

}  // namespace QX
