#pragma once

namespace dv::platform {
class AnalyticsService;
class AttributionSdk;
class DependencyCheck;
class GameAnalyticsSdk;
class MediationSdk;
class MobileAdsSdk;
class Reachability;
class RemoteConfigService;
class ReviewService;
class Toast;
}  // namespace dv::platform

namespace QX {

class ScreenKeeper;
class SoundAndHaptics;
class Watchdog;

// The outside services the game's components talk to, owned by the app and installed once at
// start-up: GameServices::Install(&services). A service left null is skipped with a log line
// where the game would have used it.
struct GameServices {
    dv::platform::AnalyticsService* analytics = nullptr;
    dv::platform::GameAnalyticsSdk* gameAnalytics = nullptr;
    dv::platform::AttributionSdk* attribution = nullptr;
    dv::platform::RemoteConfigService* remoteConfig = nullptr;
    dv::platform::DependencyCheck* dependencies = nullptr;
    dv::platform::Reachability* reachability = nullptr;
    dv::platform::ReviewService* review = nullptr;
    dv::platform::MediationSdk* mediation = nullptr;
    dv::platform::MobileAdsSdk* mobileAds = nullptr;
    dv::platform::Toast* toast = nullptr;
    SoundAndHaptics* sound = nullptr;
    ScreenKeeper* screen = nullptr;
    Watchdog* watchdog = nullptr;

    // Makes SERVICES the set every component uses; the caller keeps it (and what it points to)
    // alive until Install(nullptr).
    static void Install(const GameServices* services);
    // The installed set, or an empty one.
    static const GameServices& Current();
};

}  // namespace QX
