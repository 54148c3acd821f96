/*
 * Builds the services around one event log and publishes pointers to them through
 * QX::GameServices. The table is filled before it is installed, and the uploader starts last.
 */
#include "app/ServiceStack.h"

namespace dv::app {

// Members are built in the order of their declaration, so events has to stay declared above the
// four members that take *events.
ServiceStack::ServiceStack(const std::filesystem::path& profileFolder)
    : events(platform::EventLog::Open(profileFolder)),
      analytics(*events),
      gameAnalytics(*events),
      attribution(*events),
      uploader(*events, platform::EventUploaderOptions::FromSettings()),
      remoteConfig(profileFolder) {
    services.analytics = &analytics;
    services.gameAnalytics = &gameAnalytics;
    services.attribution = &attribution;
    services.remoteConfig = &remoteConfig;
    services.dependencies = &dependencies;
    services.reachability = &reachability;
    services.review = &review;
    services.mediation = &mediation;
    services.mobileAds = &mobileAds;
    services.toast = &toast;
    services.sound = &sound;
    services.screen = &screen;
    services.watchdog = &watchdog;
    QX::GameServices::Install(&services);
    // Without analytics.endpoint the uploader stays idle and records wait in the log.
    uploader.Start();
}

ServiceStack::~ServiceStack() {
    // Withdrawn first, since the table points at members about to be destroyed.
    QX::GameServices::Install(nullptr);
    uploader.Stop();
}

}  // namespace dv::app
