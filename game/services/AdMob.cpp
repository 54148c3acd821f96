/*
 * Runs the second advert network: banner, interstitial, rewarded, rewarded interstitial and
 * app-open adverts, all through MobileAdsSdk. Start configures and initializes the SDK, whose
 * callback loads the first app-open, interstitial and rewarded adverts. Each full-screen kind
 * follows one path: a request asks the SDK, the answer passes LoadSucceeded and is kept in a
 * member, handlers are attached, a Show call plays it, and its Closed event notifies
 * OnAdClosedEvent. Callbacks hold a Ref to the component and test it before use, since they can
 * fire late. Without an SDK, requests load nothing.
 */
#include "game/services/AdMob.h"

#include <spdlog/spdlog.h>

#include <array>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/sceneio/FieldTable.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameServices.h"
#include "platform/ads/MobileAdsSdk.h"
#include "platform/toast/Toast.h"

namespace QX {

using dv::platform::AdError;
using dv::platform::AdPaidValue;
using dv::platform::AdReward;
using dv::platform::MobileAd;
using dv::platform::MobileAdPosition;
using dv::platform::MobileAdSize;

dv::Ref<AdMob> AdMob::Instance;
// The clock behind the app-open expiry. It is read both when the deadline is set and when it is
// tested, so a replacement must serve both on the same time base.
std::function<AdMob::LocalTime()> AdMob::LocalNow = [] { return std::chrono::system_clock::now(); };

namespace {

// Deployment strings used when settings name none (ads.mobile.testDeviceId, ads.mobile.keyword).
constexpr std::string_view kDefaultTestDeviceId = "5CE62D5C15F7DD96A47707D7F1D156C9";
constexpr std::string_view kDefaultKeyword = "game";
// Seconds for which ShowAppOpenAd refuses a further advert after it has shown one.
constexpr float kToggleLockSeconds = 1.0f;

// The game's banner positions start with Bottom, the SDK's with Top.
constexpr std::array<MobileAdPosition, 7> kPositionTable = {
    MobileAdPosition::Bottom,   MobileAdPosition::Top,        MobileAdPosition::TopLeft,
    MobileAdPosition::TopRight, MobileAdPosition::BottomLeft, MobileAdPosition::BottomRight,
    MobileAdPosition::Center};

// What one full-screen kind writes to the log.
struct AdTexts {
    std::string_view loadError;  // + the error's message
    std::string_view loadNone;
    std::string_view loaded;
    std::string_view opened;
    std::string_view closed;
    std::string_view impression;
    std::string_view click;
    std::string_view showFailed;  // + the error's message
};

// Event handlers keep references to these tables, so an AdTexts given to RegisterCommonHandlers
// must outlive the advert's events; a local one would dangle by the time an event fires.
constexpr AdTexts kInterstitialTexts{"Interstitial ad failed to load with error: ",
                                     "Interstitial ad failed to load.",
                                     "Interstitial ad loaded.",
                                     "Interstitial ad opening.",
                                     "Interstitial ad closed.",
                                     "Interstitial ad recorded an impression.",
                                     "Interstitial ad recorded a click.",
                                     "Interstitial ad failed to show with error: "};
constexpr AdTexts kRewardedTexts{"Rewarded ad failed to load with error: ",
                                 "Rewarded ad failed to load.",
                                 "Rewarded ad loaded.",
                                 "Rewarded ad opening.",
                                 "Rewarded ad closed.",
                                 "Rewarded ad recorded an impression.",
                                 "Rewarded ad recorded a click.",
                                 "Rewarded ad failed to show with error: "};
constexpr AdTexts kRewardedInterstitialTexts{
    "Rewarded interstitial ad failed to load with error: ",
    "Rewarded interstitial ad failed to load.",
    "Rewarded interstitial ad loaded.",
    "Rewarded interstitial ad opening.",
    "Rewarded interstitial ad closed.",
    "Rewarded interstitial ad recorded an impression.",
    "Rewarded interstitial ad recorded a click.",
    "Rewarded interstitial ad failed to show with error: "};
constexpr AdTexts kAppOpenTexts{"App open ad failed to load with error: ",
                                "App open ad failed to load.",
                                "App Open ad loaded. Please background the app and return.",
                                "App open ad opened.",
                                "App open ad closed.",
                                "App open ad recorded an impression.",
                                "App open ad recorded a click.",
                                "App open ad failed to show with error: "};

// Logs how a load ended; true when it brought an advert.
bool LoadSucceeded(const AdTexts& texts, const std::shared_ptr<MobileAd>& ad,
                   const std::optional<AdError>& error) {
    // The error decides first, so an answer that carries both an error and an advert counts as
    // failed. True guarantees a non-null advert, which the load callbacks dereference without a
    // further test.
    if (error) {
        spdlog::info("{}{}", texts.loadError, error->message);
        return false;
    }
    if (!ad) {
        spdlog::info("{}", texts.loadNone);
        return false;
    }
    spdlog::info("{}", texts.loaded);
    return true;
}

void Notify(const std::vector<dv::PersistentCall>& calls) {
    const std::vector<dv::PersistentCall> snapshot = calls;  // a call may change the list
    for (const dv::PersistentCall& call : snapshot) call.Invoke();
}

// The opened, impression, click and show-failed events every full-screen kind shares.
void RegisterCommonHandlers(MobileAd& ad, const AdTexts& texts, const dv::Ref<AdMob>& self) {
    // The log line is written even when the component is gone; only the notification depends on
    // self.
    ad.Opened.AddListener([self, &texts] {
        spdlog::info("{}", texts.opened);
        if (self) Notify(self->OnAdOpeningEvent);
    });
    ad.Impression.AddListener([&texts] { spdlog::info("{}", texts.impression); });
    ad.Clicked.AddListener([&texts] { spdlog::info("{}", texts.click); });
    ad.ShowFailed.AddListener(
        [&texts](const AdError& error) { spdlog::info("{}{}", texts.showFailed, error.message); });
}

// Revenue goes to the AnalyticsManager of the moment it is paid.
void ReportRevenue(const AdPaidValue& paid, std::string_view adType) {
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->Revenue_ReportAdmob(paid, adType);
    } else {
        spdlog::warn("No AnalyticsManager: {} revenue is not reported", adType);
    }
}

// An advert or view may be dropped from inside one of its own events: it is released in a
// later frame, once that event has finished with it.
template <class T>
void ReleaseLater(std::shared_ptr<T> ad) {
    // The queued function does nothing but own the pointer. When the queue drops it, this share of
    // the advert goes with it.
    if (ad) dv::MainThreadQueue::Post([ad = std::move(ad)] {});
}

std::optional<MobileAdSize> SdkSize(dv::platform::BannerSize size,
                                    dv::platform::MobileAdsSdk* sdk) {
    using dv::platform::BannerSize;
    switch (size) {
        case BannerSize::Banner:
            return MobileAdSize::Banner();
        case BannerSize::SmartBanner:
            return MobileAdSize::SmartBanner();
        case BannerSize::MediumRectangle:
            return MobileAdSize::MediumRectangle();
        case BannerSize::IABBanner:
            return MobileAdSize::IABBanner();
        case BannerSize::Leaderboard:
            return MobileAdSize::Leaderboard();
        case BannerSize::Adaptive:
            // An adaptive size has to be asked of the SDK, so without one there is no result.
            if (sdk != nullptr) return sdk->AnchoredAdaptiveSize();
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<MobileAdPosition> SdkPosition(dv::platform::BannerPosition position) {
    const int index = static_cast<int>(position);
    // The game's position serves as index into the table: 0 gives Bottom, 1 gives Top and 6 gives
    // Center, while 7 or -1 gives nothing.
    if (index < 0 || index >= static_cast<int>(kPositionTable.size())) return std::nullopt;
    return kPositionTable[static_cast<std::size_t>(index)];
}

}  // namespace

void AdMob::Describe(dv::FieldTable<AdMob>& f) {
    f.Add("outputMessage", &AdMob::outputMessage);
    f.Add("bannerID", &AdMob::bannerID);
    f.Add("bannerIDMed", &AdMob::bannerIDMed);
    f.Add("bannerIDHigh", &AdMob::bannerIDHigh);
    f.Add("interstitialID", &AdMob::interstitialID);
    f.Add("InterHighFloorID", &AdMob::InterHighFloorID);
    f.Add("InterMediumFloorID", &AdMob::InterMediumFloorID);
    f.Add("rewardedID", &AdMob::rewardedID);
    f.Add("appOpenID", &AdMob::appOpenID);
    f.Add("appId", &AdMob::appId);
    f.Add("FloorType", &AdMob::FloorType);
    // Two fields differ only in the case of their first letter. BannerSpecs derives adSizeRect
    // from this one, so mixing up the names in scene data changes a different setting.
    f.Add("RectbannerSize", &AdMob::RectbannerSize);
    f.Add("OnAdLoadedEvent", &AdMob::OnAdLoadedEvent);
    f.Add("OnAdFailedToLoadEvent", &AdMob::OnAdFailedToLoadEvent);
    f.Add("OnAdOpeningEvent", &AdMob::OnAdOpeningEvent);
    f.Add("OnAdFailedToShowEvent", &AdMob::OnAdFailedToShowEvent);
    f.Add("OnUserEarnedRewardEvent", &AdMob::OnUserEarnedRewardEvent);
    f.Add("OnAdClosedEvent", &AdMob::OnAdClosedEvent);
    f.Add("bannerPosition", &AdMob::bannerPosition);
    f.Add("bannerSize", &AdMob::bannerSize);
    f.Add("rectbannerPosition", &AdMob::rectbannerPosition);
    f.Add("rectbannerSize", &AdMob::rectbannerSize);
}

dv::platform::MobileAdsSdk* AdMob::Sdk() {
    dv::platform::MobileAdsSdk* sdk = GameServices::Current().mobileAds;
    // The SDK is looked up on each call, so one that is set later is picked up; the flag only
    // keeps the warning from repeating.
    if (sdk == nullptr && !reportedMissingSdk) {
        spdlog::warn("No mobile ads SDK: the second advert network serves nothing");
        reportedMissingSdk = true;
    }
    return sdk;
}

void AdMob::Awake() {
    if (!Instance) Instance = this;
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
    keyword = dv::Settings::Global().GetString("ads.mobile.keyword", kDefaultKeyword);
}

void AdMob::Start() {
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    sdk->SetIosAppPauseOnBackground(true);
    std::vector<std::string> testDevices = {
        "SIMULATOR",
        dv::Settings::Global().GetString("ads.mobile.testDeviceId", kDefaultTestDeviceId)};
    BannerSpecs();
    // The configuration is set before Initialize, whose callback starts the first loads, so the
    // test devices already apply to them.
    sdk->SetRequestConfiguration(-1, std::move(testDevices));
    const dv::Ref<AdMob> self(this);
    sdk->Initialize([self] {
        if (self) self->OnInitializationComplete();
    });
}

void AdMob::OnDestroy() {
    // Cleared only by the component that holds it, so the end of a second AdMob does not take
    // Instance away from the first.
    if (Instance == this) Instance = nullptr;
    ReleaseBannerView();
}

void AdMob::OnInitializationComplete() {
    spdlog::info("Initialization complete.");
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdMob> self(this);
    // The loads are handed on to the main loop rather than made inside the initialization
    // callback. The component may go in between, so self is tested again there.
    sdk->RunOnMainLoop([self] {
        if (!self) return;
        self->RequestAndLoadAppOpenAd();
        self->RequestAndLoadInterstitialAd();
        self->RequestAndLoadRewardedAd();
    });
}

void AdMob::BannerSpecs() {
    // An empty result leaves the member alone, so a position or size that cannot be translated
    // falls back to what the member held before.
    if (const auto position = SdkPosition(bannerPosition)) adPosition = *position;
    if (const auto position = SdkPosition(rectbannerPosition)) adPositionRect = *position;
    dv::platform::MobileAdsSdk* sdk = GameServices::Current().mobileAds;
    if (const auto size = SdkSize(RectbannerSize, sdk)) adSizeRect = *size;
    if (const auto size = SdkSize(bannerSize, sdk)) adSize = *size;
}

// ---- Banner

void AdMob::RequestBannerAd() {
    spdlog::info("Requesting Banner ad.");
    // The old view goes before the SDK is looked up, so a request that cannot be served leaves no
    // view behind.
    ReleaseBannerView();
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    // Always the standard size at the top right: the derived positions and sizes stay unused.
    bannerView = sdk->CreateBanner(bannerID, MobileAdSize::Banner(), MobileAdPosition::TopRight);
    if (!bannerView) return;
    // Handlers come before Load, so an answer that arrives at once still finds its listeners.
    RegisterBannerHandlers(*bannerView);
    bannerView->Load();
}

void AdMob::RegisterBannerHandlers(dv::platform::MobileBannerView& view) {
    const dv::Ref<AdMob> self(this);
    view.Loaded.AddListener([self] {
        spdlog::info("Banner ad loaded.");
        if (self) Notify(self->OnAdLoadedEvent);
    });
    view.LoadFailed.AddListener([self](const AdError& error) {
        spdlog::info("Banner ad failed to load with error: {}", error.message);
        if (self) Notify(self->OnAdFailedToLoadEvent);
    });
    view.Impression.AddListener([] { spdlog::info("Banner ad recorded an impression."); });
    view.Clicked.AddListener([] { spdlog::info("Banner ad recorded a click."); });
    view.Opened.AddListener([self] {
        spdlog::info("Banner ad opening.");
        if (self) Notify(self->OnAdOpeningEvent);
    });
    view.Closed.AddListener([self] {
        if (!self) return;
        // The request releases the very view whose Closed event is running; ReleaseLater keeps
        // that view alive until the event returns. Listeners of OnAdClosedEvent run after the
        // replacement was requested.
        self->RequestBannerAd();
        spdlog::info("Banner ad closed.");
        Notify(self->OnAdClosedEvent);
    });
    view.Paid.AddListener([](const AdPaidValue& paid) {
        spdlog::info("Banner view paid {} {}.", paid.value, paid.currencyCode);
        ReportRevenue(paid, "Banner");
    });
}

void AdMob::ReleaseBannerView() {
    if (!bannerView) return;
    // The banner is destroyed at once, while the object itself is freed later. Moving the pointer
    // out leaves bannerView empty, so a second call does nothing.
    bannerView->Destroy();
    ReleaseLater(std::shared_ptr<dv::platform::MobileBannerView>(std::move(bannerView)));
}

void AdMob::ShowBanner() {
    if (bannerView) {
        bannerView->Show();
    } else {
        // HideBanner gives its view up, so showing the banner after a hide comes down to a new
        // request here.
        RequestBannerAd();
    }
}

void AdMob::HideBanner() {
    if (!bannerView) return;
    bannerView->Hide();
    ReleaseBannerView();
}

// ---- Full-screen kinds

void AdMob::RequestAndLoadInterstitialAd() {
    spdlog::info("Requesting Interstitial ad.");
    // The old interstitial is given up before the new one is asked for, so there is none to show
    // until a load succeeds. The rewarded load does the opposite and keeps its advert meanwhile.
    if (interstitialAd) {
        interstitialAd->Destroy();
        ReleaseLater(std::move(interstitialAd));
        interstitialAd = nullptr;
    }
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdMob> self(this);
    sdk->LoadInterstitial(interstitialID, keyword,
                          [self](std::shared_ptr<MobileAd> ad, std::optional<AdError> error) {
                              if (!self || !LoadSucceeded(kInterstitialTexts, ad, error)) return;
                              self->interstitialAd = ad;
                              self->RegisterInterstitialHandlers(*ad);
                          });
}

void AdMob::RegisterInterstitialHandlers(MobileAd& ad) {
    const dv::Ref<AdMob> self(this);
    RegisterCommonHandlers(ad, kInterstitialTexts, self);
    ad.Closed.AddListener([self] {
        spdlog::info("{}", kInterstitialTexts.closed);
        if (!self) return;
        // The next interstitial is requested before the listeners run, so they find the closed one
        // already given up. Loading this early gives the following ShowInterstitial a chance to
        // find an advert ready.
        self->RequestAndLoadInterstitialAd();
        Notify(self->OnAdClosedEvent);
    });
    ad.Paid.AddListener([](const AdPaidValue& paid) { ReportRevenue(paid, "Interstitial"); });
}

void AdMob::ShowInterstitial() {
    if (interstitialAd && interstitialAd->CanShow()) {
        isInterstialAdPresent = true;
        interstitialAd->Show();
        return;
    }
    // Nothing is shown for this call: the load started here serves a later one.
    RequestAndLoadInterstitialAd();
    spdlog::info("Interstitial ad is not ready yet.");
}

void AdMob::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

void AdMob::RequestAndLoadRewardedAd() {
    spdlog::info("Requesting Rewarded ad.");
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdMob> self(this);
    // The advert held so far stays until this one replaces it.
    sdk->LoadRewarded(rewardedID, keyword,
                      [self](std::shared_ptr<MobileAd> ad, std::optional<AdError> error) {
                          if (!self || !LoadSucceeded(kRewardedTexts, ad, error)) return;
                          // Reached only on success, so a failed load leaves the held video in
                          // place. The old one is passed on before the member is overwritten,
                          // since the assignment could free it on the spot.
                          ReleaseLater(std::move(self->rewardedAd));
                          self->rewardedAd = ad;
                          self->RegisterRewardedHandlers(*ad);
                      });
}

void AdMob::RegisterRewardedHandlers(MobileAd& ad) {
    const dv::Ref<AdMob> self(this);
    RegisterCommonHandlers(ad, kRewardedTexts, self);
    ad.Closed.AddListener([self] {
        // This network's reward is the close itself, whether or not the video said it earned.
        if (Controller::Instance) {
            // Called without testing self, so the reward reaches the Controller even if this
            // component is gone. It also comes before the reload and the listeners, which run with
            // the reward already handed over.
            Controller::Instance->ActionVideo(true);
        } else {
            spdlog::warn("No Controller: a rewarded video's reward has no one to go to");
        }
        if (self) self->RequestAndLoadRewardedAd();
        spdlog::info("{}", kRewardedTexts.closed);
        if (self) Notify(self->OnAdClosedEvent);
    });
    ad.Paid.AddListener([](const AdPaidValue& paid) { ReportRevenue(paid, "Rewarded"); });
}

void AdMob::ShowRewardedAdmob() {
    if (rewardedAd) {
        const dv::Ref<AdMob> self(this);
        // This callback pays nothing; the Closed handler does that through ActionVideo. A payment
        // added here would reward a finished video twice.
        rewardedAd->Show([self](const AdReward& reward) {
            if (self) self->isInterstialAdPresent = true;
            spdlog::info("Rewarded ad granted a reward: {}", reward.amount);
        });
        return;
    }
    if (dv::platform::Toast* toast = GameServices::Current().toast) {
        toast->Show("Reward is not Loaded yet", dv::platform::Toast::Length::Short);
    } else {
        spdlog::warn("No toast: \"Reward is not Loaded yet\" is not shown");
    }
    RequestAndLoadRewardedAd();
}

void AdMob::RequestAndLoadRewardedInterstitialAd() {
    spdlog::info("Requesting Rewarded Interstitial ad.");
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdMob> self(this);
    // Asks under rewardedID, the id the rewarded video also uses, so changing it affects both
    // kinds.
    sdk->LoadRewardedInterstitial(
        rewardedID, keyword, [self](std::shared_ptr<MobileAd> ad, std::optional<AdError> error) {
            if (!self || !LoadSucceeded(kRewardedInterstitialTexts, ad, error)) return;
            ReleaseLater(std::move(self->rewardedInterstitialAd));
            self->rewardedInterstitialAd = ad;
            self->RegisterRewardedInterstitialHandlers(*ad);
        });
}

void AdMob::RegisterRewardedInterstitialHandlers(MobileAd& ad) {
    const dv::Ref<AdMob> self(this);
    RegisterCommonHandlers(ad, kRewardedInterstitialTexts, self);
    // Closing this kind loads no successor and does not call ActionVideo; another one has to be
    // requested separately.
    ad.Closed.AddListener([self] {
        spdlog::info("{}", kRewardedInterstitialTexts.closed);
        if (self) Notify(self->OnAdClosedEvent);
    });
    ad.Paid.AddListener(
        [](const AdPaidValue& paid) { ReportRevenue(paid, "rewardedInterstitial"); });
}

void AdMob::ShowRewardedInterstitialAd() {
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->Show([](const AdReward& reward) {
            spdlog::info("Rewarded interstitial granded a reward: {}", reward.amount);
        });
        return;
    }
    // With no advert of this kind held, the request passes to AdsManager's rewarded advert; this
    // method starts no load of its own.
    if (AdsManager::Insatance) {
        AdsManager::Insatance->ShowRewardedAd();
    } else {
        spdlog::warn("No AdsManager: the rewarded interstitial has no fallback");
    }
    spdlog::info("Rewarded interstitial ad is not ready yet.");
}

// ---- App-open

void AdMob::RequestAndLoadAppOpenAd() {
    spdlog::info("Requesting App Open ad.");
    // The held advert is dropped first, so IsAppOpenAdAvailable is false from here until a load
    // succeeds.
    DestroyAppOpenAd();
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdMob> self(this);
    sdk->LoadAppOpen(appOpenID, true, keyword,
                     [self](std::shared_ptr<MobileAd> ad, std::optional<AdError> error) {
                         if (!self || !LoadSucceeded(kAppOpenTexts, ad, error)) return;
                         self->appOpenAd = ad;
                         // The time runs from the arrival of the advert, not from the request. If
                         // the timeout were one hour, an advert that arrives at 10:00 could be
                         // shown until just before 11:00 and would be refused from 11:00 on.
                         self->appOpenExpireTime = LocalNow() + self->APPOPEN_TIMEOUT;
                         self->RegisterAppOpenHandlers(*ad);
                     });
}

void AdMob::RegisterAppOpenHandlers(MobileAd& ad) {
    const dv::Ref<AdMob> self(this);
    RegisterCommonHandlers(ad, kAppOpenTexts, self);
    ad.Closed.AddListener([self] {
        spdlog::info("{}", kAppOpenTexts.closed);
        if (!self) return;
        // Counterpart of the HideBannerOnAppOpen call in ShowAppOpenAd: the banner comes back once
        // the advert is closed, provided IsShownBanner is set.
        if (self->IsShownBanner) {
            if (AdsManager::Insatance) AdsManager::Insatance->ShowBanner();
        }
        Notify(self->OnAdClosedEvent);
    });
    ad.Paid.AddListener([](const AdPaidValue& paid) {
        const std::string text =
            fmt::format("{} (currency: {}, value: {}", "App open ad received a paid event.",
                        paid.currencyCode, paid.value);
        ReportRevenue(paid, "AppOpen");
        spdlog::info("{}", text);
    });
}

void AdMob::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    ReleaseLater(std::move(appOpenAd));
    appOpenAd = nullptr;
}

bool AdMob::IsAppOpenAdAvailable() const {
    // The null test has to stay first, as CanShow is called through the pointer. An advert past
    // its deadline is not destroyed here; it stays held but unavailable until the next request.
    return appOpenAd && appOpenAd->CanShow() && LocalNow() < appOpenExpireTime;
}

void AdMob::ShowAppOpenAd() {
    // toggle is the lock between two shows: after one at 0 s, a return to the foreground at 0.4 s
    // is refused, and once the 1 s delay has run out the other two conditions decide again.
    if (!GlobalConstant::isAppOpen || !IsAppOpenAdAvailable() || !toggle) return;
    appOpenAd->Show();
    toggle = false;
    CallToggleAfterSecond();
    if (AdsManager::Insatance) AdsManager::Insatance->HideBannerOnAppOpen();
}

void AdMob::CallToggleAfterSecond() {
    // Invoke looks the method up by this string, so renaming AppOpenToggle means changing the text
    // as well.
    Invoke("AppOpenToggle", kToggleLockSeconds);
}

void AdMob::AppOpenToggle() {
    toggle = true;
}

void AdMob::OnAppStateChanged(AppState state) {
    spdlog::info("App State is {}", state == AppState::Foreground ? "Foreground" : "Background");
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    const dv::Ref<AdMob> self(this);
    // A return to the foreground is what triggers an app-open advert; the background case is
    // queued too but does nothing. state is captured by value because OnAppStateChanged may have
    // returned by the time this runs.
    sdk->RunOnMainLoop([self, state] {
        if (self && state == AppState::Foreground) self->ShowAppOpenAd();
    });
}

// ---- Tools

void AdMob::OpenAdInspector() {
    spdlog::info("Opening Ad inspector.");
    dv::platform::MobileAdsSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    sdk->OpenAdInspector([](std::optional<AdError> error) {
        if (error) {
            spdlog::info("Ad inspector failed to open with error: {}", error->message);
        } else {
            spdlog::info("Ad inspector opened successfully.");
        }
    });
}

void AdMob::LoadUmpScene() {
    dv::SceneManager::LoadScene("GoogleUmpScene");
}

void AdMob::PrintStatus(const std::string& message) {
    // The message is passed as an argument and not as the format, so braces in it are printed as
    // they stand.
    spdlog::info("{}", message);
    if (dv::platform::MobileAdsSdk* sdk = Sdk()) sdk->RunOnMainLoop([] {});
}

}  // namespace QX
