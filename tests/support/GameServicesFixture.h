#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/services/GameServices.h"
#include "game/services/LocalRewardedAds.h"
#include "game/services/LocalScreenKeeper.h"
#include "game/services/LocalWatchdog.h"
#include "game/services/MemorySoundAndHaptics.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/EventRecord.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/LocalGameAnalyticsSdk.h"
#include "platform/device/LocalDependencyCheck.h"
#include "platform/device/LocalReachability.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "platform/review/LocalReviewService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace dv::test {

// The game's profile and services in miniature: a fresh SQLite profile in a temporary folder,
// the local analytics stand-ins writing the real event log beside it, the local device and
// advert stand-ins, all installed as the app installs them, and the real engine.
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
    QX::LocalRewardedAds rewardedAds;
    QX::MemorySoundAndHaptics sound;
    QX::LocalScreenKeeper screen;
    QX::LocalWatchdog watchdog;
    QX::GameServices services;
    // Last, so its objects go before the services they call.
    Engine engine;
};

}  // namespace dv::test
