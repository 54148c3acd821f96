#include "tests/support/GameServicesFixture.h"

#include "engine/storage/SavedData.h"
#include "game/profile/GlobalConstant.h"
#include "game/profile/PrefsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/firebasecall.h"
#include "tests/support/TickUntil.h"

namespace dv::test {

GameServicesFixture::GameServicesFixture()
    : store(KeyValueStore::Open(folder / "profile.db")),
      events(platform::EventLog::Open(folder.Path())),
      analytics(std::make_unique<platform::LocalAnalyticsService>(*events)),
      gameAnalytics(std::make_unique<platform::LocalGameAnalyticsSdk>(*events)),
      attribution(std::make_unique<platform::LocalAttributionSdk>(*events)) {
    SavedData::Install(store.get());
    // Process-wide values a previous test may have changed; a real run starts with these.
    QX::GlobalConstant::RestoreDefaults();
    QX::PrefsManager::Player_Name.clear();
    QX::PrefsManager::currentcash = 0;
    UseReachability("online");
    UseReview("ok", "ok");
    services.analytics = analytics.get();
    services.gameAnalytics = gameAnalytics.get();
    services.attribution = attribution.get();
    services.dependencies = &dependencies;
    services.rewardedAds = &rewardedAds;
    services.sound = &sound;
    services.screen = &screen;
    services.watchdog = &watchdog;
    QX::GameServices::Install(&services);
}

GameServicesFixture::~GameServicesFixture() {
    QX::GameServices::Install(nullptr);
    SavedData::Install(nullptr);
}

void GameServicesFixture::UseRemoteConfig(const std::string& url,
                                          std::chrono::milliseconds timeout) {
    platform::RemoteConfigOptions options;
    options.url = url;
    options.timeout = timeout;
    remoteConfig = std::make_unique<platform::LocalRemoteConfigService>(folder.Path(), options);
    services.remoteConfig = remoteConfig.get();
}

void GameServicesFixture::UseReachability(const std::string& mode) {
    platform::ReachabilityOptions options;
    options.mode = mode;
    reachability = std::make_unique<platform::LocalReachability>(options);
    services.reachability = reachability.get();
}

void GameServicesFixture::UseReview(const std::string& request, const std::string& launch) {
    platform::ReviewOptions options;
    options.request = request;
    options.launch = launch;
    review = std::make_unique<platform::LocalReviewService>(options);
    services.review = review.get();
}

bool GameServicesFixture::StartServices() {
    Spawn<QX::AnalyticsManager>("AnalyticsManager");
    Spawn<QX::firebasecall>("firebasecall");
    return TickUntil(engine, [] {
        return QX::firebasecall::Instance && QX::firebasecall::Instance->firebaseInitialized;
    });
}

std::vector<platform::EventRecord> GameServicesFixture::Sent(std::string_view service,
                                                             std::int64_t after) {
    std::vector<platform::EventRecord> matching;
    for (platform::EventRecord& record : events->Read({})) {
        if (record.service == service && record.id > after) matching.push_back(std::move(record));
    }
    return matching;
}

std::vector<std::string> GameServicesFixture::SentNames(std::string_view service,
                                                        std::int64_t after) {
    std::vector<std::string> names;
    for (const platform::EventRecord& record : Sent(service, after)) names.push_back(record.name);
    return names;
}

std::int64_t GameServicesFixture::LastEventId() {
    const auto records = events->Read({});
    return records.empty() ? 0 : records.back().id;
}

nlohmann::ordered_json GameServicesFixture::Parameters(const platform::EventRecord& record) {
    return nlohmann::ordered_json::parse(record.parameters);
}

std::vector<std::string> GameServicesFixture::Messages(const LogCapture& log) {
    std::vector<std::string> messages;
    for (std::string line : log.Lines()) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        messages.push_back(std::move(line));
    }
    return messages;
}

}  // namespace dv::test
