#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/ads/BannerPosition.h"
#include "platform/ads/BannerSize.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace dv::platform {
class MediationSdk;
}  // namespace dv::platform

namespace QX {

class AdMob;

// The game's advert facade: every screen asks for interstitials, rewarded videos, banners and
// app-open adverts here. The mediation network serves them; when it has nothing ready the
// request falls through to AdMob, the second network. Lives for the whole run.
class AdsManager : public dv::Behaviour {
public:
    // Deployment strings: the settings ads.mediation.sdkKey, ads.mediation.units.<format>,
    // ads.mobile.appId and ads.mobile.units.<format> replace these defaults when it wakes.
    std::string MediationSdkKey;
    std::string simpleBannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AppOpenAdUnitId = "ENTER_AppOpen_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string Admob_App_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string Admob_Banner_Simple = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string Admob_Banner_Med = "ENTER_MREC_AD_UNIT_ID_HERE";   // not passed on
    std::string Admob_Banner_High = "ENTER_MREC_AD_UNIT_ID_HERE";  // not passed on
    std::string Admob_Inter_Id = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string Admob_Rewarded_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string Admob_AppOpen_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
    dv::platform::BannerPosition bannerPosition = dv::platform::BannerPosition::Bottom;
    dv::platform::BannerSize bannerSize = dv::platform::BannerSize::Banner;
    dv::platform::BannerPosition rectbannerPosition = dv::platform::BannerPosition::Bottom;
    dv::platform::BannerSize rectbannerSize = dv::platform::BannerSize::Banner;
    // A mediation rewarded video has loaded and no load failed since.
    bool IsRewardedLoaded = false;
    bool _isBannerShowing = false;  // only ToggleBannerVisibility reads it
    bool _isBannerReady = false;    // the mediation banner has loaded
    bool isMRecShowing = false;     // only ToggleMRecVisibility reads it
    // Load failures in a row; a load of that format sets it back to 0.
    std::int32_t interstitialRetryAttempt = 0;
    std::int32_t rewardedRetryAttempt = 0;
    // The first AdsManager to wake.
    static dv::Ref<AdsManager> Insatance;
    // The second network's facade; set by scene data, never by code.
    dv::Ref<AdMob> adMob;

    AdsManager();

    static void Describe(dv::FieldTable<AdsManager>& f);

    // Reports "ADS_INTER_" + PLACEMENT ("Pause"), then shows a mediation interstitial or hands
    // over to AdMob::ShowInterstitial.
    void ShowInterstitial(std::string_view placement);
    // Shows a mediation rewarded video or hands over to AdMob::ShowRewardedAdmob. The reward
    // reaches Controller::ActionVideo(true); nothing is reported when no video plays.
    void ShowRewardedAd();
    // The game wants the banner: raises AdMob::IsShownBanner and shows the mediation banner.
    void ShowBanner();
    // Lowers AdMob::IsShownBanner and hides the mediation banner.
    void HideBanner();
    // Hides the mediation banner while an app-open advert covers it; IsShownBanner stays.
    void HideBannerOnAppOpen();
    void DestroyBanner();
    void ToggleBannerVisibility();
    bool IsBannerAdAvailable() const { return _isBannerReady; }
    // The medium rectangle: wrapped, never set up by the game.
    void InitializeMRecAds();
    void ShowMREC();
    void HideMREC();
    void ToggleMRecVisibility();
    // One load request for the unit; also the delayed calls of the retry back-off (2^n s).
    void LoadInterstitial();
    void LoadRewardedAd();
    // App-open set-up when the SDK is ready: shows one at once or tries again 5 s later.
    void InitializeAppOpen();
    void ShowAdIfReady();

    DV_METHODS(AdsManager, dv::Behaviour, DV_METHOD(AdsManager, LoadInterstitial),
               DV_METHOD(AdsManager, LoadRewardedAd), DV_METHOD(AdsManager, ShowAdIfReady))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A return to the foreground (false) shows an app-open advert unless it ends a full-screen
    // advert of either network.
    void OnApplicationPause(bool paused) override;

private:
    // The installed SDK, or nullptr (logged once per component).
    dv::platform::MediationSdk* Sdk();
    // AdMob::Instance / the adMob field, or nullptr with a log line naming WHAT was skipped.
    AdMob* SecondNetwork(std::string_view what) const;
    AdMob* SceneAdMob(std::string_view what) const;
    void ReadSettings();
    void PassSettingsToSecondNetwork();
    void OnSdkInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void OnInterstitialLoadFailed();
    void OnRewardedLoadFailed(const std::string& error);
    void OnAppOpenDisplayed();
    void OnAppOpenHidden();
    // Shows the ready app-open advert when AdMob's toggle allows; false when none is ready.
    bool ShowReadyAppOpen();
    void LoadAppOpen();
    // Remembers LISTENER's id on SIGNAL so that OnDestroy removes it.
    template <class SignalType, class Listener>
    void Listen(SignalType& signal, Listener listener);

    std::vector<std::function<void()>> disconnects;
    dv::platform::MediationSdk* listenedSdk = nullptr;  // the SDK DISCONNECTS belong to
    bool reportedMissingSdk = false;
};

}  // namespace QX
