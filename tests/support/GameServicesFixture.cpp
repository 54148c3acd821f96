#include "tests/support/GameServicesFixture.h"

#include "engine/storage/SavedData.h"
#include "game/profile/GlobalConstant.h"
#include "game/profile/PrefsManager.h"
#include "game/services/AdMob.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/firebasecall.h"
#include "tests/support/TickUntil.h"

namespace dv::test {

namespace {

// A network whose adverts load in the next frame and play for half a second, closable after a
// fifth of one, and close themselves.
platform::AdNetworkOptions QuickNetwork(std::string name, double fill, double appOpenFill) {
    platform::AdNetworkOptions options;
    options.name = std::move(name);
    options.autoClose = true;
    for (platform::AdFormatOptions& format : options.formats) {
        format.fill = fill;
        format.loadSeconds = 0.0;
        format.lengthSeconds = 0.5;
        format.closableAfterSeconds = 0.2;
    }
    // Set after the loop, which gave this format the common fill: with fill 1.0 and appOpenFill
    // 0.0, every other format loads and app-open adverts do not.
    options.Format(platform::AdFormat::AppOpen).fill = appOpenFill;
    return options;
}

}  // namespace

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
    services.toast = &toast;
    // No facades exist yet, so this makes the networks without starting anything on them.
    UseAdverts(1.0);
    services.sound = &sound;
    services.screen = &screen;
    services.watchdog = &watchdog;
    QX::GameServices::Install(&services);
}

// The body runs before the members are destroyed, so the global pointers are cleared while the
// table and the store still exist.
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
    // Remote config is entered only here; the constructor sets none, so a test that wants it calls
    // this before StartServices.
    services.remoteConfig = remoteConfig.get();
}

void GameServicesFixture::UseReachability(const std::string& mode) {
    platform::ReachabilityOptions options;
    options.mode = mode;
    reachability = std::make_unique<platform::LocalReachability>(options);
    // The assignment above destroyed the previous service, so the table must be pointed at the new
    // one at once.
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
    // Instance is tested first because the component may not have woken in the first frames.
    return TickUntil(engine, [] {
        return QX::firebasecall::Instance && QX::firebasecall::Instance->firebaseInitialized;
    });
}

void GameServicesFixture::UseAdverts(double fill, double appOpenFill) {
    // Facades already awake hold the old networks' adverts: they go first, and come back over
    // the new networks.
    const bool restart = static_cast<bool>(adverts);
    // Must follow the line that records whether facades were running, since stopping them empties
    // that reference.
    StopAdverts();
    mediation =
        std::make_unique<platform::LocalMediationSdk>(QuickNetwork("mediation", fill, appOpenFill));
    mobileAds =
        std::make_unique<platform::LocalMobileAdsSdk>(QuickNetwork("mobile", fill, appOpenFill));
    // Attached to each new mediation network, because the listener goes with the old one. Rewarded
    // adverts of the second network are not counted, and the count is not reset here.
    mediation->RewardedDisplayed.AddListener(
        [this](const std::string&, const platform::MediationAdInfo&) { ++rewardedShown; });
    services.mediation = mediation.get();
    services.mobileAds = mobileAds.get();
    if (restart) {
        EXPECT_TRUE(StartAdverts());
    }
}

bool GameServicesFixture::StartAdverts() {
    adverts = GameObject::Create("AdsManager");
    QX::AdMob* own = adverts->AddComponent<QX::AdMob>();
    adverts->AddComponent<QX::AdsManager>()->adMob = own;
    // Decides what ready means below: with fill the rewarded advert must be loaded on both
    // networks, without it a failed attempt is awaited, as a load would never succeed.
    const bool filling = mediation->Options().Format(platform::AdFormat::Rewarded).fill > 0.0;
    // Nothing to fill: the rewarded load has answered (and failed) on both networks.
    return FramesUntil(
        [filling] {
            const QX::AdsManager* ads = QX::AdsManager::Insatance.Get();
            const QX::AdMob* second = QX::AdMob::Instance.Get();
            if (ads == nullptr || second == nullptr) return false;
            if (filling) return ads->IsRewardedLoaded && second->rewardedAd != nullptr;
            return ads->rewardedRetryAttempt > 0;
        },
        2.0f);
}

void GameServicesFixture::StopAdverts() {
    if (!adverts) return;
    Object::Destroy(adverts.Get());
    // The frame lets the destruction finish while the old networks still exist; UseAdverts
    // replaces them right after this.
    engine.Tick();
}

bool GameServicesFixture::FramesUntil(const std::function<bool()>& done, float seconds) {
    // 2.0 s gives 120 frames, with DONE asked before each one and once more after the last. It is
    // not called again after answering true, so it may have side effects.
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        engine.Tick();
    }
    return done();
}

bool GameServicesFixture::AdvertShowing() const {
    return mediation->IsFullScreenShowing() || mobileAds->IsFullScreenShowing();
}

bool GameServicesFixture::WatchAdvertToTheEnd(float seconds) {
    // An advert has up to a second to appear, and SECONDS counts from then on. False means that
    // none appeared or that it was still up at the end.
    if (!FramesUntil([this] { return AdvertShowing(); }, 1.0f)) return false;
    if (!FramesUntil([this] { return !AdvertShowing(); }, seconds)) return false;
    // The close's events and the reward reach the game in the frames after it.
    engine.RunFrames(2);
    return true;
}

bool GameServicesFixture::CloseAdvertEarly(float seconds) {
    const bool pressed = FramesUntil(
        [this] { return mediation->PressFullScreenClose() || mobileAds->PressFullScreenClose(); },
        seconds);
    // Runs even when nothing was pressed, so the call costs two frames beyond the wait either way.
    engine.RunFrames(2);
    return pressed;
}

std::vector<platform::EventRecord> GameServicesFixture::Sent(std::string_view service,
                                                             std::int64_t after) {
    std::vector<platform::EventRecord> matching;
    for (platform::EventRecord& record : events->Read({})) {
        // AFTER itself is excluded: with LastEventId taken as 7 before an action, passing 7 gives
        // the records from 8 on. Moving is fine because the list read here is discarded.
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
    // Zero for an empty log, so it can be passed as AFTER there too. Otherwise the last record
    // read is taken as the newest.
    return records.empty() ? 0 : records.back().id;
}

nlohmann::ordered_json GameServicesFixture::Parameters(const platform::EventRecord& record) {
    // The ordered type keeps the parameters in the order they were written, so a test can compare
    // that as well; text that is not JSON throws.
    return nlohmann::ordered_json::parse(record.parameters);
}

std::vector<std::string> GameServicesFixture::Messages(const LogCapture& log) {
    std::vector<std::string> messages;
    // Each line is copied so that its ending can be trimmed. The level tag stays, unlike in
    // LinesAt.
    for (std::string line : log.Lines()) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        messages.push_back(std::move(line));
    }
    return messages;
}

}  // namespace dv::test
