/*
 * Builds event names from a fixed prefix and a placement or level, then sends each one down two
 * separate paths. The public events call an FB_ half and a GA_ half, which join the name and
 * deliver it on their own, so one path can drop an event while the other sends it. The two revenue
 * reports bypass those halves and feed the attribution SDK and the impression events directly.
 * Services are looked up through GameServices at each call, and a null one costs a warning and
 * that part of the report only.
 */
#include "game/services/AnalyticsManager.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/services/GameServices.h"
#include "game/services/firebasecall.h"
#include "platform/analytics/AdRevenue.h"
#include "platform/analytics/AdRevenueSource.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionSdk.h"
#include "platform/analytics/GameAnalyticsSdk.h"

namespace QX {

using dv::platform::EventParameters;

dv::Ref<AnalyticsManager> AnalyticsManager::instance;

namespace {
// Indexed by kind minus one, so the order here must follow the kind numbers: 1 is the start, 5 the
// retry.
constexpr std::array<std::string_view, 5> kProgressionStems = {
    "QX_LVL_Start", "QX_LVL_Complete", "QX_LVL_Fail", "QX_LVL_Tie", "QX_LVL_Retry"};

std::string Joined(std::string_view prefix, std::string_view placement) {
    return std::string(prefix) + std::string(placement);
}

// The two impression events every paid advert becomes; not gated on the service's start-up.
void LogImpression(const EventParameters& parameters) {
    dv::platform::AnalyticsService* analytics = GameServices::Current().analytics;
    if (analytics == nullptr) {
        spdlog::warn("No analytics service: an advert impression is not reported");
        return;
    }
    analytics->LogEvent("ad_impression", parameters);
    analytics->LogEvent("paid_ad_impression", parameters);
}

// Skips only the attribution record when no SDK is installed; the callers send the impression
// events separately.
void TrackRevenue(const dv::platform::AdRevenue& revenue) {
    if (dv::platform::AttributionSdk* attribution = GameServices::Current().attribution) {
        attribution->TrackAdRevenue(revenue);
    } else {
        spdlog::warn("No attribution SDK: advert revenue is not tracked");
    }
}
}  // namespace

void AnalyticsManager::Awake() {
    // The newcomer wins: an earlier manager is destroyed before the reference moves. The
    // comparison with this keeps a manager from destroying itself.
    if (instance && instance.Get() != this) dv::Object::Destroy(instance.Get());
    instance = this;
    // Keeps the owning object through scene changes, so instance stays usable in later scenes.
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
}

std::string_view AnalyticsManager::ProgressionStem(int kind) {
    // Both ends are checked before the subtraction and the cast to an unsigned index: 5 reads
    // element 4, while 0 and 6 return an empty view.
    if (kind < 1 || kind > static_cast<int>(kProgressionStems.size())) return {};
    return kProgressionStems[static_cast<std::size_t>(kind - 1)];
}

// Returns true only after the event was handed to the service; the FB_ callers log the name on
// that result. A service not yet initialised drops the event silently, a null one with a warning.
bool AnalyticsManager::SendToAnalyticsService(std::string_view name) {
    // Until firebasecall has brought the service up, its events are lost: nothing queues them.
    if (!firebasecall::Instance || !firebasecall::Instance->firebaseInitialized) return false;
    dv::platform::AnalyticsService* analytics = GameServices::Current().analytics;
    if (analytics == nullptr) {
        spdlog::warn("No analytics service: event {} dropped", name);
        return false;
    }
    analytics->LogEvent(name);
    return true;
}

void AnalyticsManager::SendDesignEvent(std::string_view name) {
    if (dv::platform::GameAnalyticsSdk* sdk = GameServices::Current().gameAnalytics) {
        sdk->AddDesignEvent(name);
    } else {
        spdlog::warn("No game analytics SDK: event {} dropped", name);
    }
}

void AnalyticsManager::FB_Event(std::string_view prefix, std::string_view placement) {
    const std::string name = Joined(prefix, placement);
    if (SendToAnalyticsService(name)) spdlog::info("FB_{}", name);
}

// Unlike FB_Event, this writes its log line whether or not an SDK took the event.
void AnalyticsManager::GA_Event(std::string_view prefix, std::string_view placement) {
    const std::string name = Joined(prefix, placement);
    SendDesignEvent(name);
    spdlog::info("GA_{}", name);
}

void AnalyticsManager::ProgressionEvent(int kind, int levelNumber) {
    // An unknown kind has no stem: the service hears the bare level number, the SDK the raw kind.
    const std::string_view stem = ProgressionStem(kind);
    // The stem is resolved once and given to both halves, so kind 2 at level 7 is
    // "QX_LVL_Complete7" in each.
    FB_ProgressionEvent(stem, levelNumber);
    GA_ProgressionEvent(kind, stem, levelNumber);
}

void AnalyticsManager::FB_ProgressionEvent(std::string_view msg, int levelNumber) {
    const std::string name = Joined(msg, std::to_string(levelNumber));
    if (SendToAnalyticsService(name)) spdlog::info("FB_ProgressionEvent :{}", name);
}

// Makes two records of one step: a progression event holding the status and the bare level, and a
// design event holding the full name. For kind 3 at level 12 they carry "12" and "QX_LVL_Fail12".
void AnalyticsManager::GA_ProgressionEvent(int kind, std::string_view msg, int levelNumber) {
    const std::string level = std::to_string(levelNumber);
    const std::string name = Joined(msg, level);
    if (dv::platform::GameAnalyticsSdk* sdk = GameServices::Current().gameAnalytics) {
        // Kinds 4 and 5 have no status of their own in the SDK: it records the number as given.
        sdk->AddProgressionEvent(static_cast<dv::platform::ProgressionStatus>(kind), level);
        sdk->AddDesignEvent(name);
    } else {
        spdlog::warn("No game analytics SDK: progression {} dropped", name);
    }
    spdlog::info("GA_ProgressionEvent :{}", name);
}

// The placement is appended to the prefix unchanged, so a placement of "Win" gives
// "ADS_REWARDED_Win" on both paths.
void AnalyticsManager::VideoEvent(std::string_view placement) {
    FB_VideoEvent(placement);
    GA_VideoEvent(placement);
}
void AnalyticsManager::FB_VideoEvent(std::string_view placement) {
    FB_Event("ADS_REWARDED_", placement);
}
void AnalyticsManager::GA_VideoEvent(std::string_view placement) {
    GA_Event("ADS_REWARDED_", placement);
}

void AnalyticsManager::InterstitialEvent(std::string_view placement) {
    FB_InterstitialEvent(placement);
    GA_InterstitialEvent(placement);
}
void AnalyticsManager::FB_InterstitialEvent(std::string_view placement) {
    FB_Event("ADS_INTER_", placement);
}
void AnalyticsManager::GA_InterstitialEvent(std::string_view placement) {
    GA_Event("ADS_INTER_", placement);
}

void AnalyticsManager::CustomScreenEvent(std::string_view placement) {
    FB_CustomScreenEvent(placement);
    GA_CustomScreenEvent(placement);
}
void AnalyticsManager::FB_CustomScreenEvent(std::string_view placement) {
    FB_Event("QX_SCREEN_", placement);
}
void AnalyticsManager::GA_CustomScreenEvent(std::string_view placement) {
    GA_Event("QX_SCREEN_", placement);
}

void AnalyticsManager::CustomBtnEvent(std::string_view placement) {
    FB_CustomBtnEvent(placement);
    GA_CustomBtnEvent(placement);
}
void AnalyticsManager::FB_CustomBtnEvent(std::string_view placement) {
    FB_Event("QX_BTN_", placement);
}
void AnalyticsManager::GA_CustomBtnEvent(std::string_view placement) {
    GA_Event("QX_BTN_", placement);
}

void AnalyticsManager::CustomOtherEvent(std::string_view placement) {
    FB_CustomOtherEvent(placement);
    GA_CustomOtherEvent(placement);
}
void AnalyticsManager::FB_CustomOtherEvent(std::string_view placement) {
    FB_Event("QX_Other_", placement);
}
void AnalyticsManager::GA_CustomOtherEvent(std::string_view placement) {
    GA_Event("QX_Other_", placement);
}

// Reports one mediation advert: the attribution record first, then the impression events with the
// same amount. Revenue is passed on unscaled, unlike the millionths of the mobile-ads report.
void AnalyticsManager::Revenue_ReportMax(std::string_view adUnitId,
                                         const dv::platform::MediationAdInfo& impressionData) {
    (void)adUnitId;
    const double revenue = impressionData.revenue;
    dv::platform::AdRevenue record(dv::platform::AdRevenueSource::kMediation);
    record.SetRevenue(revenue, "USD");
    record.SetAdRevenueNetwork(impressionData.networkName);
    record.SetAdRevenueUnit(impressionData.adUnitIdentifier);
    TrackRevenue(record);
    spdlog::info("EnterMax{}", impressionData.ToString());
    LogImpression({{"ad_platform", std::string("AppLovin")},
                   {"ad_source", impressionData.networkName},
                   {"ad_unit_name", impressionData.adUnitIdentifier},
                   {"ad_format", impressionData.adFormat},
                   {"value", revenue},
                   {"currency", std::string("USD")}});
}

void AnalyticsManager::Revenue_ReportAdmob(const dv::platform::AdPaidValue& admobAd,
                                           std::string_view adType) {
    // Computed in single precision, as these reports always were: 1,500,000 gives 1.5 exactly,
    // 2,500 the float nearest 0.0025.
    const float paid = static_cast<float>(admobAd.value) / 1000000.0f;
    // Widened again after the single-precision division, so the log, the events and the
    // attribution record all carry the same rounded amount.
    const double value = static_cast<double>(paid);
    spdlog::info("EnterAdmob{}", value);
    // With an adType of "Banner" the format is "Admob_Banner". The currency goes out as received
    // here, even when empty; the dollar fallback below applies to the attribution record alone.
    LogImpression({{"ad_platform", std::string("Admob")},
                   {"ad_source", std::string("Simple Admob")},
                   {"ad_format", Joined("Admob_", adType)},
                   {"value", value},
                   {"currency", admobAd.currencyCode}});
    dv::platform::AdRevenue record(dv::platform::AdRevenueSource::kMobileAds);
    // The amount is in the paid value's own currency; tracking it as dollars would misstate it.
    record.SetRevenue(value, admobAd.currencyCode.empty() ? "USD" : admobAd.currencyCode);
    TrackRevenue(record);
}

}  // namespace QX
