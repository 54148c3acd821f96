#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/storage/KeyValueStore.h"
#include "game/services/GameServices.h"
#include "game/services/LocalScreenKeeper.h"
#include "game/services/LocalWatchdog.h"
#include "game/services/MemorySoundAndHaptics.h"
#include "platform/ads/AdNetworkOptions.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalMobileAdsSdk.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/EventRecord.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/LocalGameAnalyticsSdk.h"
#include "platform/device/LocalDependencyCheck.h"
#include "platform/device/LocalReachability.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "platform/review/LocalReviewService.h"
#include "platform/toast/LocalToast.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace dv::test {

// The game's profile and services in miniature: a fresh SQLite profile in a temporary folder,
// the local analytics stand-ins writing the real event log beside it, the local device
// stand-ins and both local advert networks, all installed as the app installs them, and the
// real engine. The advert networks fill at once and play short adverts that close themselves
// (an advert "watched to the end"); they serve no app-open advert unless a test asks.
class GameServicesFixture : public ::testing::Test {
protected:
    GameServicesFixture();
    ~GameServicesFixture() override;

    // A new object named NAME carrying a T (awake at once, started on the next frame).
    template <class T>
    T* Spawn(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }

    // The remote configuration served from URL, answering within TIMEOUT; call before the
    // services start.
    void UseRemoteConfig(const std::string& url,
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(500));
    // Reachability as the setting network.reachability would give it ("online", "offline").
    void UseReachability(const std::string& mode);
    // The in-app review answering REQUEST and LAUNCH ("ok" or "fail"), as the settings
    // review.request and review.launch would make it.
    void UseReview(const std::string& request, const std::string& launch);
    // Wakes an AnalyticsManager and a firebasecall and runs frames until the analytics service
    // is up (false if it never came up).
    bool StartServices();

    // Both advert networks anew, filling each load with FILL (0: "nothing to show") and the
    // app-open format with APPOPENFILL. Facades that StartAdverts woke start again over them.
    void UseAdverts(double fill, double appOpenFill = 0.0);
    // Wakes the advert facades as the boot scene carries them (AdsManager and AdMob on one
    // object) and runs frames until their rewarded videos have loaded (false if they never did;
    // with nothing to fill, until the first load has failed).
    bool StartAdverts();
    // Removes the facades that StartAdverts woke (a boot scene brings its own).
    void StopAdverts();
    // Runs frames until no full-screen advert shows and its events have arrived; false when
    // none had opened within a second, or one still shows after SECONDS.
    bool WatchAdvertToTheEnd(float seconds = 3.0f);
    // Presses the showing advert's close button as soon as it appears, before the advert has
    // played to its end, and runs a frame for the events; false when no button came.
    bool CloseAdvertEarly(float seconds = 2.0f);
    // Whether a full-screen advert of either network shows.
    bool AdvertShowing() const;
    // Runs frames until DONE holds, at most SECONDS of frames; DONE's last answer.
    bool FramesUntil(const std::function<bool()>& done, float seconds);
    // Rewarded videos that started to play on the mediation network since the fixture began.
    int RewardedShown() const { return rewardedShown; }

    // The event log's records from SERVICE ("analytics", "gameanalytics", "attribution") with
    // an id above AFTER, oldest first.
    std::vector<platform::EventRecord> Sent(std::string_view service, std::int64_t after = 0);
    // Only their names.
    std::vector<std::string> SentNames(std::string_view service, std::int64_t after = 0);
    // The id of the newest record, to read what follows it.
    std::int64_t LastEventId();
    // A record's parameters, in their order.
    static nlohmann::ordered_json Parameters(const platform::EventRecord& record);
    // What LOG caught, one "[info] text" per line, without line ends.
    static std::vector<std::string> Messages(const LogCapture& log);

    TempDir folder{"game"};
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<platform::EventLog> events;
    std::unique_ptr<platform::LocalAnalyticsService> analytics;
    std::unique_ptr<platform::LocalGameAnalyticsSdk> gameAnalytics;
    std::unique_ptr<platform::LocalAttributionSdk> attribution;
    std::unique_ptr<platform::LocalRemoteConfigService> remoteConfig;
    std::unique_ptr<platform::LocalReachability> reachability;
    std::unique_ptr<platform::LocalReviewService> review;
    platform::LocalDependencyCheck dependencies{"available"};
    std::unique_ptr<platform::LocalMediationSdk> mediation;
    std::unique_ptr<platform::LocalMobileAdsSdk> mobileAds;
    platform::LocalToast toast;
    int rewardedShown = 0;
    Ref<GameObject> adverts;  // the facades' object of StartAdverts
    QX::MemorySoundAndHaptics sound;
    QX::LocalScreenKeeper screen;
    QX::LocalWatchdog watchdog;
    QX::GameServices services;
    // Last, so its objects go before the services they call.
    Engine engine;
};

}  // namespace dv::test
