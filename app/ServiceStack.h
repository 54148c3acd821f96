#pragma once

#include <filesystem>
#include <memory>

#include "game/frontend/LiveSoundAndHaptics.h"
#include "game/services/GameServices.h"
#include "game/services/LocalScreenKeeper.h"
#include "game/services/LocalWatchdog.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalMobileAdsSdk.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/EventUploader.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/LocalGameAnalyticsSdk.h"
#include "platform/device/LocalDependencyCheck.h"
#include "platform/device/LocalReachability.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "platform/review/LocalReviewService.h"
#include "platform/toast/LocalToast.h"

namespace dv::app {

// The local stand-ins of every outside service the game talks to, for one profile folder,
// installed for the game's components while this lives. Settings decide where they send.
class ServiceStack {
public:
    explicit ServiceStack(const std::filesystem::path& profileFolder);
    ~ServiceStack();
    ServiceStack(const ServiceStack&) = delete;
    ServiceStack& operator=(const ServiceStack&) = delete;

private:
    std::unique_ptr<platform::EventLog> events;
    platform::LocalAnalyticsService analytics;
    platform::LocalGameAnalyticsSdk gameAnalytics;
    platform::LocalAttributionSdk attribution;
    platform::EventUploader uploader;
    platform::LocalRemoteConfigService remoteConfig;
    platform::LocalDependencyCheck dependencies;
    platform::LocalReachability reachability;
    platform::LocalReviewService review;
    // Both advert networks read their ads.* settings, so they come after the settings load.
    platform::LocalMediationSdk mediation;
    platform::LocalMobileAdsSdk mobileAds;
    platform::LocalToast toast;
    QX::LiveSoundAndHaptics sound;
    QX::LocalScreenKeeper screen;
    QX::LocalWatchdog watchdog;
    QX::GameServices services;
};

}  // namespace dv::app
