/*
 * Routes advert requests to the mediation SDK first and to AdMob when mediation has nothing ready.
 * Awake settles the keys and units and starts the SDK; Start listens for its ready signal, which
 * sets up app-open, interstitial, banner and rewarded adverts in turn. From then on SDK signals
 * drive the work: a closed full-screen advert requests its successor, and a failed interstitial or
 * rewarded load is retried after a growing delay. Three flags on AdMob carry state between calls:
 * isInterstialAdPresent, IsShownBanner and toggle. Listeners are recorded as they are added, so
 * that OnDestroy can remove them.
 */
#include "game/services/AdsManager.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/sceneio/FieldTable.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AdMob.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameServices.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/MediationSdk.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace QX {

using dv::platform::AdError;
using dv::platform::AdFormat;
using dv::platform::AdReward;
using dv::platform::MediationAdInfo;

dv::Ref<AdsManager> AdsManager::Insatance;

namespace {

// Deployment strings of this build; the settings replace them (see ReadSettings).
constexpr std::string_view kDefaultSdkKey =
    "dustvale-local-mediation-key_000000000000000000000000000000000000000000000000000000000";
constexpr std::string_view kDefaultInterstitialUnit = "3b7e10c94fa2d865";
constexpr std::string_view kDefaultRewardedUnit = "9d41c7a02e6bf318";
// The wait between the load request made at set-up and the one later attempt to show its result.
constexpr float kAppOpenRetrySeconds = 5.0f;

std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

// 2, 4, 8, ... seconds after the COUNT-th failure in a row; no upper bound.
float RetryDelay(std::int32_t count) {
    // Callers raise the count before asking, so the first failure gives 2^1 = 2 s and the third
    // 2^3 = 8 s. A count of 0 would give 1 s, which the callers here never ask for.
    return static_cast<float>(std::pow(2.0, count));
}

// The setting NAME when it is a text, else VALUE as it was.
void Override(std::string& value, std::string_view name) {
    value = dv::Settings::Global().GetString(name, value);
}

// Builds keys such as "ads.mobile.units." followed by the format's settings name, so both networks
// share one layout and differ only in the middle part.
std::string UnitSetting(std::string_view network, AdFormat format) {
    return "ads." + std::string(network) + ".units." +
           std::string(dv::platform::SettingsName(format));
}

// Mediation revenue goes to the AnalyticsManager of the moment the format was set up, while it
// lives; reporting has no state of its own, so a newer instance takes over after it.
void ReportRevenue(const dv::Ref<AnalyticsManager>& bound, const std::string& unit,
                   const MediationAdInfo& info) {
    // An empty BOUND, from a format set up before any AnalyticsManager existed, takes the same
    // path as one that has since been destroyed: the current instance is looked up at the time of
    // the payment.
    AnalyticsManager* target = bound ? bound.Get() : AnalyticsManager::instance.Get();
    if (target != nullptr) {
        target->Revenue_ReportMax(unit, info);
    } else {
        spdlog::warn("No AnalyticsManager: mediation revenue of {} is not reported", unit);
    }
}

}  // namespace

AdsManager::AdsManager()
    : MediationSdkKey(kDefaultSdkKey),
      InterstitialAdUnitId(kDefaultInterstitialUnit),
      RewardedAdUnitId(kDefaultRewardedUnit) {}

// The quoted names are the keys that tie scene data to the fields, so renaming one cuts existing
// scene data off from its field. Run-time state such as the ready flags and retry counts is left
// out on purpose of keeping it per run.
void AdsManager::Describe(dv::FieldTable<AdsManager>& f) {
    f.Add("MediationSdkKey", &AdsManager::MediationSdkKey);
    f.Add("simpleBannerAdUnitId", &AdsManager::simpleBannerAdUnitId);
    f.Add("InterstitialAdUnitId", &AdsManager::InterstitialAdUnitId);
    f.Add("RewardedAdUnitId", &AdsManager::RewardedAdUnitId);
    f.Add("AppOpenAdUnitId", &AdsManager::AppOpenAdUnitId);
    f.Add("MRecAdUnitId", &AdsManager::MRecAdUnitId);
    f.Add("Admob_App_Id", &AdsManager::Admob_App_Id);
    f.Add("Admob_Banner_Simple", &AdsManager::Admob_Banner_Simple);
    f.Add("Admob_Banner_Med", &AdsManager::Admob_Banner_Med);
    f.Add("Admob_Banner_High", &AdsManager::Admob_Banner_High);
    f.Add("Admob_Inter_Id", &AdsManager::Admob_Inter_Id);
    f.Add("Admob_Rewarded_Id", &AdsManager::Admob_Rewarded_Id);
    f.Add("Admob_AppOpen_Id", &AdsManager::Admob_AppOpen_Id);
    f.Add("bannerPosition", &AdsManager::bannerPosition);
    f.Add("bannerSize", &AdsManager::bannerSize);
    f.Add("rectbannerPosition", &AdsManager::rectbannerPosition);
    f.Add("rectbannerSize", &AdsManager::rectbannerSize);
    f.Add("adMob", &AdsManager::adMob);
}

// The SDK is looked up afresh on each call instead of being cached, so callers must test the
// result every time. The flag is never lowered again, which keeps the warning to one line however
// often adverts are requested.
dv::platform::MediationSdk* AdsManager::Sdk() {
    dv::platform::MediationSdk* sdk = GameServices::Current().mediation;
    if (sdk == nullptr && !reportedMissingSdk) {
        spdlog::warn("No ad mediation SDK: the mediation network serves nothing");
        reportedMissingSdk = true;
    }
    return sdk;
}

// This goes through the static instance while SceneAdMob goes through the field from scene data.
// Either can be empty while the other is set, so a caller has to handle null from each separately.
// Unlike Sdk, both log on every miss.
AdMob* AdsManager::SecondNetwork(std::string_view what) const {
    if (AdMob* network = AdMob::Instance.Get()) return network;
    spdlog::warn("No AdMob: {} is skipped", what);
    return nullptr;
}

AdMob* AdsManager::SceneAdMob(std::string_view what) const {
    if (AdMob* network = adMob.Get()) return network;
    spdlog::warn("AdsManager has no adMob: {} is skipped", what);
    return nullptr;
}

template <class SignalType, class Listener>
void AdsManager::Listen(SignalType& signal, Listener listener) {
    // The stored closure keeps a reference to the signal, not a copy, so the signal has to outlive
    // it or the closure must be dropped without being run. OnDestroy relies on this distinction.
    const auto listenerId = signal.AddListener(std::move(listener));
    disconnects.push_back([&signal, listenerId] { signal.RemoveListener(listenerId); });
}

// ---- Start-up

void AdsManager::Awake() {
    if (!Insatance) Insatance = this;
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
    // This has to come before SetSdkKey below, and before Start copies the mobile units to AdMob;
    // a setting read later would reach neither.
    ReadSettings();
    if (dv::platform::GameAnalyticsSdk* gameAnalytics = GameServices::Current().gameAnalytics) {
        gameAnalytics->Initialize();
    } else {
        spdlog::warn("No game analytics SDK to start");
    }
    if (dv::platform::MediationSdk* sdk = Sdk()) {
        // The key is handed over before Initialize so that the SDK starts with it.
        sdk->SetSdkKey(MediationSdkKey);
        sdk->Initialize();
    }
}

void AdsManager::ReadSettings() {
    Override(MediationSdkKey, "ads.mediation.sdkKey");
    Override(simpleBannerAdUnitId, UnitSetting("mediation", AdFormat::Banner));
    Override(InterstitialAdUnitId, UnitSetting("mediation", AdFormat::Interstitial));
    Override(RewardedAdUnitId, UnitSetting("mediation", AdFormat::Rewarded));
    Override(AppOpenAdUnitId, UnitSetting("mediation", AdFormat::AppOpen));
    Override(MRecAdUnitId, UnitSetting("mediation", AdFormat::MRec));
    Override(Admob_App_Id, "ads.mobile.appId");
    Override(Admob_Banner_Simple, UnitSetting("mobile", AdFormat::Banner));
    Override(Admob_Inter_Id, UnitSetting("mobile", AdFormat::Interstitial));
    Override(Admob_Rewarded_Id, UnitSetting("mobile", AdFormat::Rewarded));
    Override(Admob_AppOpen_Id, UnitSetting("mobile", AdFormat::AppOpen));
}

void AdsManager::Start() {
    if (dv::platform::MediationSdk* sdk = Sdk()) {
        // Kept so that OnDestroy can tell whether the installed SDK is still the one holding the
        // listeners.
        listenedSdk = sdk;
        // Listeners capture a Ref rather than a bare this, and test it on each event, because a
        // signal may fire after this component is gone.
        const dv::Ref<AdsManager> self(this);
        Listen(sdk->OnInitialized, [self] {
            if (self) self->OnSdkInitialized();
        });
    }
    // This is the only time the units are passed on. If no AdMob has woken by now, the step is
    // logged and skipped, and AdMob keeps the values it has.
    PassSettingsToSecondNetwork();
}

void AdsManager::PassSettingsToSecondNetwork() {
    AdMob* network = SecondNetwork("passing on its advert units");
    if (network == nullptr) return;
    // These are copies, so changing a field here afterwards does not reach AdMob.
    network->appId = Admob_App_Id;
    network->appOpenID = Admob_AppOpen_Id;
    network->bannerID = Admob_Banner_Simple;
    network->interstitialID = Admob_Inter_Id;
    network->rewardedID = Admob_Rewarded_Id;
    network->bannerPosition = bannerPosition;
    network->bannerSize = bannerSize;
}

void AdsManager::OnDestroy() {
    // The listeners live on the SDK; it may already be gone when the app shuts down.
    if (listenedSdk != nullptr && GameServices::Current().mediation == listenedSdk) {
        for (const auto& disconnect : disconnects) disconnect();
    }
    // When the SDK is gone or has been replaced, the closures are discarded unrun, since calling
    // them would touch signals that may no longer exist.
    disconnects.clear();
    // Only the registered instance clears the pointer; destroying another one leaves the first in
    // place.
    if (Insatance == this) Insatance = nullptr;
}

void AdsManager::OnSdkInitialized() {
    spdlog::info("MAX SDK Initialized");
    // The set-ups append listeners without looking for earlier ones, so running one twice would
    // make each of its events act twice.
    InitializeAppOpen();
    SetUpInterstitial();
    SetUpBanner();
    SetUpRewarded();
}

// ---- Interstitial

void AdsManager::SetUpInterstitial() {
    // The listeners are added before the load request at the end, so the outcome of that first
    // request cannot be missed.
    dv::platform::MediationSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdsManager> self(this);
    Listen(sdk->InterstitialLoaded, [self](const std::string&, const MediationAdInfo&) {
        // One success ends the run of failures: after waits of 2, 4 and 8 s, the next failure
        // starts again at 2 s.
        if (self) self->interstitialRetryAttempt = 0;
    });
    Listen(sdk->InterstitialLoadFailed, [self](const std::string&, const AdError&) {
        if (self) self->OnInterstitialLoadFailed();
    });
    Listen(sdk->InterstitialDisplayFailed,
           [self](const std::string&, const AdError& error, const MediationAdInfo&) {
               spdlog::info("Interstitial failed to display with error code: {}", error.message);
               // A display failure asks for a new advert at once and leaves the retry count alone;
               // the back-off applies only if that load fails too.
               if (self) self->LoadInterstitial();
           });
    Listen(sdk->InterstitialHidden, [self](const std::string&, const MediationAdInfo&) {
        spdlog::info("Interstitial dismissed");
        // The next advert is requested as soon as this one closes, so that it can be ready by the
        // next ShowInterstitial.
        if (self) self->LoadInterstitial();
    });
    Listen(sdk->InterstitialRevenuePaid, [bound = AnalyticsManager::instance](
                                             const std::string& unit, const MediationAdInfo& info) {
        ReportRevenue(bound, unit, info);
    });
    LoadInterstitial();
}

void AdsManager::OnInterstitialLoadFailed() {
    interstitialRetryAttempt += 1;
    // Invoke finds the method by its text name, so the string must match the DV_METHOD entry in
    // the header.
    Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
}

void AdsManager::LoadInterstitial() {
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->LoadInterstitial(InterstitialAdUnitId);
}

void AdsManager::ShowInterstitial(std::string_view placement) {
    // Every request is counted, whether or not an advert is shown.
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->FB_InterstitialEvent(placement);
        AnalyticsManager::instance->GA_InterstitialEvent(placement);
    } else {
        spdlog::warn("No AnalyticsManager: the \"{}\" interstitial request is not reported",
                     placement);
    }
    dv::platform::MediationSdk* sdk = Sdk();
    if (sdk != nullptr && sdk->IsInterstitialReady(InterstitialAdUnitId)) {
        if (AdMob* network = SceneAdMob("marking the interstitial")) {
            // Raised before the advert opens, because the return from it reaches
            // OnApplicationPause, which reads and clears the flag. Without an adMob the advert
            // still shows and only the marking is skipped.
            network->isInterstialAdPresent = true;
        }
        sdk->ShowInterstitial(InterstitialAdUnitId);
        return;
    }
    // The flag is not raised on this path; AdMob::ShowInterstitial raises it itself when it has an
    // advert to show.
    if (AdMob* network = SecondNetwork("the interstitial fallback")) network->ShowInterstitial();
}

// ---- Rewarded

void AdsManager::SetUpRewarded() {
    dv::platform::MediationSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdsManager> self(this);
    Listen(sdk->RewardedLoaded, [self](const std::string&, const MediationAdInfo&) {
        spdlog::info("Rewarded ad loaded");
        if (!self) return;
        // The flag records load results only. Showing a video does not lower it, and
        // ShowRewardedAd asks the SDK instead of trusting it.
        self->IsRewardedLoaded = true;
        self->rewardedRetryAttempt = 0;
    });
    Listen(sdk->RewardedLoadFailed, [self](const std::string&, const AdError& error) {
        if (self) self->OnRewardedLoadFailed(error.message);
    });
    Listen(sdk->RewardedDisplayFailed,
           [self](const std::string&, const AdError&, const MediationAdInfo& info) {
               spdlog::info("Rewarded ad failed to display with error code: {}", info.ToString());
               if (self) self->LoadRewardedAd();
           });
    Listen(sdk->RewardedDisplayed, [](const std::string&, const MediationAdInfo&) {
        spdlog::info("Rewarded ad displayed");
    });
    Listen(sdk->RewardedClicked,
           [](const std::string&, const MediationAdInfo&) { spdlog::info("Rewarded ad clicked"); });
    Listen(sdk->RewardedHidden, [self](const std::string&, const MediationAdInfo&) {
        spdlog::info("Rewarded ad dismissed");
        // Closing the video only requests the next one. The reward hangs on RewardedReceivedReward
        // below, so a video closed without that signal grants nothing.
        if (self) self->LoadRewardedAd();
    });
    Listen(sdk->RewardedReceivedReward,
           [](const std::string&, const AdReward&, const MediationAdInfo&) {
               // The game grants its own reward; the network's label and amount are ignored.
               if (Controller::Instance) {
                   Controller::Instance->ActionVideo(true);
               } else {
                   spdlog::warn("No Controller: a rewarded video's reward has no one to go to");
               }
               spdlog::info("Rewarded ad received reward");
           });
    Listen(sdk->RewardedRevenuePaid, [bound = AnalyticsManager::instance](
                                         const std::string& unit, const MediationAdInfo& info) {
        ReportRevenue(bound, unit, info);
    });
    LoadRewardedAd();
}

void AdsManager::OnRewardedLoadFailed(const std::string& error) {
    spdlog::info("Rewarded ad failed to load with error code: {}", error);
    rewardedRetryAttempt += 1;
    // Lowered until a later load succeeds; the retry itself follows the same doubling delay as
    // interstitials, with its own count.
    IsRewardedLoaded = false;
    Invoke("LoadRewardedAd", RetryDelay(rewardedRetryAttempt));
}

void AdsManager::LoadRewardedAd() {
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->LoadRewarded(RewardedAdUnitId);
}

void AdsManager::ShowRewardedAd() {
    dv::platform::MediationSdk* sdk = Sdk();
    if (sdk != nullptr && sdk->IsRewardedReady(RewardedAdUnitId)) {
        if (AdMob* network = SceneAdMob("marking the rewarded video")) {
            network->isInterstialAdPresent = true;
        }
        sdk->ShowRewarded(RewardedAdUnitId);
        return;
    }
    if (AdMob* network = SecondNetwork("the rewarded fallback")) network->ShowRewardedAdmob();
}

// ---- Banner and medium rectangle

void AdsManager::SetUpBanner() {
    // The mediation banner is created at the bottom regardless of the bannerPosition field, which
    // is only passed on to AdMob. No load is requested here and a failed one is not retried by
    // this class; the signals merely keep _isBannerReady up to date.
    dv::platform::MediationSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    // Created hidden: only ShowBanner puts it on screen.
    sdk->CreateBanner(simpleBannerAdUnitId, dv::platform::BannerPosition::Bottom);
    sdk->SetBannerBackgroundColor(simpleBannerAdUnitId, dv::Color::Clear());
    const dv::Ref<AdsManager> self(this);
    Listen(sdk->BannerLoaded, [self](const std::string&, const MediationAdInfo&) {
        if (!self) return;
        // Logs the flag as it was before this load, so the first load prints False.
        spdlog::info("Max banner is loaded{}", TrueFalse(self->_isBannerReady));
        self->_isBannerReady = true;
    });
    Listen(sdk->BannerLoadFailed, [self](const std::string&, const AdError&) {
        if (self) self->_isBannerReady = false;
    });
    Listen(sdk->BannerCollapsed, [self](const std::string&, const MediationAdInfo&) {
        if (self) self->_isBannerReady = false;
    });
    Listen(sdk->BannerRevenuePaid, [bound = AnalyticsManager::instance](
                                       const std::string& unit, const MediationAdInfo& info) {
        ReportRevenue(bound, unit, info);
    });
}

void AdsManager::ShowBanner() {
    // The wish is recorded even when no SDK is installed; the app-open handlers read it to decide
    // whether a banner has to be hidden and brought back.
    if (AdMob* network = SceneAdMob("remembering the banner")) network->IsShownBanner = true;
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->ShowBanner(simpleBannerAdUnitId);
}

void AdsManager::HideBanner() {
    if (AdMob* network = SceneAdMob("forgetting the banner")) network->IsShownBanner = false;
    // IsBannerAdAvailable answers false from here until the next BannerLoaded signal, even though
    // the banner is hidden and not destroyed.
    _isBannerReady = false;
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->HideBanner(simpleBannerAdUnitId);
}

void AdsManager::HideBannerOnAppOpen() {
    // Leaves IsShownBanner and _isBannerReady untouched, unlike HideBanner, so that
    // OnAppOpenHidden can still see that the banner was wanted.
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->HideBanner(simpleBannerAdUnitId);
}

void AdsManager::DestroyBanner() {
    _isBannerReady = false;
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->DestroyBanner(simpleBannerAdUnitId);
}

void AdsManager::ToggleBannerVisibility() {
    if (dv::platform::MediationSdk* sdk = Sdk()) {
        if (_isBannerShowing) {
            sdk->HideBanner(simpleBannerAdUnitId);
        } else {
            sdk->ShowBanner(simpleBannerAdUnitId);
        }
    }
    // The flag flips even without an SDK. It starts false, so the first call shows the banner and
    // the second hides it.
    _isBannerShowing = !_isBannerShowing;
}

void AdsManager::InitializeMRecAds() {
    // No listeners are attached for the rectangle, so it has neither a ready flag nor revenue
    // reporting.
    if (dv::platform::MediationSdk* sdk = Sdk()) {
        sdk->CreateMRec(MRecAdUnitId, dv::platform::BannerPosition::TopLeft);
    }
}

void AdsManager::ShowMREC() {
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->ShowMRec(MRecAdUnitId);
}

void AdsManager::HideMREC() {
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->HideMRec(MRecAdUnitId);
}

void AdsManager::ToggleMRecVisibility() {
    if (isMRecShowing) {
        HideMREC();
    } else {
        ShowMREC();
    }
    isMRecShowing = !isMRecShowing;
}

// ---- App-open

void AdsManager::InitializeAppOpen() {
    dv::platform::MediationSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdsManager> self(this);
    Listen(sdk->AppOpenDisplayed, [self](const std::string&, const MediationAdInfo&) {
        if (self) self->OnAppOpenDisplayed();
    });
    Listen(sdk->AppOpenHidden, [self](const std::string&, const MediationAdInfo&) {
        if (self) self->OnAppOpenHidden();
    });
    Listen(sdk->AppOpenRevenuePaid, [bound = AnalyticsManager::instance](
                                        const std::string& unit, const MediationAdInfo& info) {
        ReportRevenue(bound, unit, info);
    });
    // Checked after the listeners are in place: the flag is read again in ShowAdIfReady, so
    // app-open adverts switched on later in the run are still handled.
    if (!GlobalConstant::isAppOpen) return;
    if (ShowReadyAppOpen()) return;
    LoadAppOpen();
    // This is a single delayed attempt, as ShowAdIfReady does not schedule itself again. Later
    // attempts come from returns to the foreground.
    Invoke("ShowAdIfReady", kAppOpenRetrySeconds);
}

bool AdsManager::ShowReadyAppOpen() {
    dv::platform::MediationSdk* sdk = Sdk();
    // False tells the caller to request a load. True means there is nothing left to do, which
    // covers both an advert just shown and a ready one that is being held back.
    if (sdk == nullptr || !sdk->IsAppOpenReady(AppOpenAdUnitId)) return false;
    AdMob* network = SceneAdMob("the app-open advert");
    // A ready advert waits while the lock-out after the last app-open show lasts.
    if (network == nullptr || !network->toggle) return true;
    sdk->ShowAppOpen(AppOpenAdUnitId);
    // The lock lives on AdMob and its ShowAppOpenAd obeys it too, so one show blocks both
    // networks. A call 0.4 s later finds toggle false and shows nothing; after 1 s the delayed
    // call raises it again.
    network->toggle = false;
    network->CallToggleAfterSecond();
    return true;
}

void AdsManager::LoadAppOpen() {
    if (dv::platform::MediationSdk* sdk = Sdk()) sdk->LoadAppOpen(AppOpenAdUnitId);
}

void AdsManager::ShowAdIfReady() {
    if (!GlobalConstant::isAppOpen) return;
    if (ShowReadyAppOpen()) return;
    // The mediation advert requested here is meant for a later call; this one goes on straight
    // away to whatever AdMob holds.
    LoadAppOpen();
    if (AdMob* network = SceneAdMob("the app-open fallback")) network->ShowAppOpenAd();
    if (AnalyticsManager::instance) {
        // Reported whenever mediation had nothing ready, whether or not AdMob then showed an
        // advert of its own.
        AnalyticsManager::instance->FB_CustomOtherEvent("AppOpenLoadFailed");
        AnalyticsManager::instance->GA_CustomOtherEvent("AppOpenLoadFailed");
    } else {
        spdlog::warn("No AnalyticsManager: the app-open fallback is not reported");
    }
}

void AdsManager::OnAppOpenDisplayed() {
    spdlog::info(" AppOpen Display from max");
    AdMob* network = SceneAdMob("the banner around an app-open advert");
    const bool bannerWanted = network != nullptr && network->IsShownBanner;
    spdlog::info(" AppOpen IsShownBanner max{}", TrueFalse(bannerWanted));
    // HideBanner would lower IsShownBanner here, and the banner would then not come back when the
    // advert closes.
    if (bannerWanted) HideBannerOnAppOpen();
    // Requests the next advert while this one is still on screen; OnAppOpenHidden asks once more
    // when it closes.
    LoadAppOpen();
}

void AdsManager::OnAppOpenHidden() {
    spdlog::info(" AppOpen Dismissis from max");
    AdMob* network = SceneAdMob("the banner around an app-open advert");
    const bool bannerWanted = network != nullptr && network->IsShownBanner;
    spdlog::info(" AppOpen IsShownBanner max{}", TrueFalse(bannerWanted));
    // IsShownBanner is already true at this point, so ShowBanner only puts the banner back on
    // screen.
    if (bannerWanted) ShowBanner();
    LoadAppOpen();
}

// ---- Return to the foreground

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    AdMob* network = SceneAdMob("the return to the foreground");
    // Without an adMob there is no way to tell an ordinary return from the end of a full-screen
    // advert, so nothing is shown.
    if (network == nullptr) return;
    if (network->isInterstialAdPresent) {
        // This resume ends a full-screen advert: no app-open advert on top of it.
        network->isInterstialAdPresent = false;
        return;
    }
    spdlog::info("Call Send");
    ShowAdIfReady();
}

}  // namespace QX
