/*
 * Fetches configuration values over HTTP and serves them in stages. FetchAsync stores an answer in
 * fetched, ActivateAsync saves it and makes it the activated set, and GetValue reads activated
 * values before defaults. Fetch outcomes pass through FinishFetch, which releases the waiting
 * callbacks together. Two generation counters tell whether something was fetched since the last
 * activation, and the alive token keeps queued tasks from touching a destroyed service.
 */
#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/LogSafe.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/RetryAfter.h"
#include "platform/analytics/UtcClock.h"
#include "platform/remoteconfig/ActivatedConfigFile.h"

namespace dv::platform {

LocalRemoteConfigService::LocalRemoteConfigService(const std::filesystem::path& profileFolder,
                                                   RemoteConfigOptions serviceOptions)
    : file(profileFolder / kFileName), options(std::move(serviceOptions)) {
    // Values from an earlier run are readable at once, before any fetch.
    if (auto saved = ActivatedConfigFile::Load(file)) {
        activated = std::move(*saved);
        spdlog::info("Remote config: {} values activated in an earlier run", activated.size());
    }
}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    // Released before the members are destroyed, so tasks still queued find the token expired.
    alive.reset();
}

std::string LocalRemoteConfigService::DefaultText(const DefaultValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<long long>(&value)) return std::to_string(*whole);
    // JSON output gives the shortest text that reads back as the same number: 0.5 becomes "0.5",
    // where to_string would give "0.500000".
    if (const auto* decimal = std::get_if<double>(&value)) return nlohmann::json(*decimal).dump();
    return std::get<std::string>(value);
}

void LocalRemoteConfigService::SetDefaultsAsync(const ConfigDefaults& newDefaults,
                                                std::function<void()> done) {
    Values texts;
    // Converted during the call, so the caller's map need not outlive it. The result later
    // replaces the whole set of defaults; it is not merged.
    for (const auto& [key, value] : newDefaults) texts.emplace(key, DefaultText(value));
    Later([this, texts = std::move(texts), done = std::move(done)]() mutable {
        defaults = std::move(texts);
        if (done) done();
    });
}

void LocalRemoteConfigService::FetchAsync(double cacheExpirationSeconds,
                                          std::function<void(TaskStatus)> done) {
    // Queued before the test below, so a caller joining a running fetch is answered too; its own
    // cache expiration is then not used.
    if (done) fetchWaiters.push_back(std::move(done));
    // A second fetch while one is under way shares its outcome.
    if (fetchUnderWay) return;
    fetchUnderWay = true;
    if (AnswerWithoutNetwork(cacheExpirationSeconds)) return;
    StartRequest();
}

// Returns true when the outcome is already decided and queued. Throttling is tested first, so a
// wait the service asked for holds even when the caller passes an expiration of 0. The answers go
// through Later, so the callback does not run inside FetchAsync.
bool LocalRemoteConfigService::AnswerWithoutNetwork(double cacheExpirationSeconds) {
    const double now = UtcClock::Now();
    if (now < info.throttledEndTime) {
        Later([this] {
            Fail(FetchFailureReason::Throttled,
                 "throttled until " + UtcClock::Format(info.throttledEndTime));
        });
        return true;
    }
    // With a fetch at 1000 s and an expiration of 3600 s, a call at 4000 s is still fresh and one
    // at 4600 s is not. The generation test keeps an unset fetch time from counting.
    if (fetchGeneration > 0 && now - info.fetchTime < cacheExpirationSeconds) {
        spdlog::info("Remote config: values fetched at {} are still fresh",
                     UtcClock::Format(info.fetchTime));
        Later([this] { FinishFetch(); });
        return true;
    }
    if (options.url.empty()) {
        // An unset address is how a build without the service is configured: not a warning.
        Later([this] {
            Fail(FetchFailureReason::Error, "no remoteconfig.url is set", spdlog::level::info);
        });
        return true;
    }
    return false;
}

void LocalRemoteConfigService::StartRequest() {
    spdlog::info("Remote config: fetching {}", LogSafe(options.url));
    info.lastFetchStatus = LastFetchStatus::Pending;
    HttpRequest request = HttpRequest::Get(options.url);
    request.timeout = options.timeout;
    // The client drops this completion if it is destroyed first, and it dies with the service.
    http.Send(std::move(request), [this](const HttpResponse& response) { OnAnswer(response); });
}

void LocalRemoteConfigService::OnAnswer(const HttpResponse& response) {
    // Handled before the general failure test, which would otherwise report it as a plain Error
    // and set no waiting time.
    if (response.statusCode == 429) {
        // Clamped: a host cannot park the game for ever, nor push the clock past what it holds.
        const auto asked = RetryAfter::Of(response);
        // An answer asking for 120 seconds blocks requests until now plus 120; without a usable
        // figure the configured throttle time applies.
        info.throttledEndTime = UtcClock::Now() + (asked ? static_cast<double>(asked->count())
                                                         : options.throttleSeconds);
        Fail(FetchFailureReason::Throttled,
             "the service asked to wait until " + UtcClock::Format(info.throttledEndTime));
        return;
    }
    if (!response.Succeeded()) {
        Fail(FetchFailureReason::Error, options.url + ": " + response.FailureReason());
        return;
    }
    Values values;
    std::string error;
    // Parsed into a local, so a bad body leaves the previously fetched values untouched.
    if (!RemoteConfigDocument::Parse(response.body, values, error)) {
        Fail(FetchFailureReason::Error, options.url + ": " + error);
        return;
    }
    OnValues(std::move(values));
}

// The new values wait in fetched, and GetValue does not see them until ActivateAsync. Raising the
// generation is what lets that activation proceed.
void LocalRemoteConfigService::OnValues(Values values) {
    fetched = std::move(values);
    ++fetchGeneration;
    info.lastFetchStatus = LastFetchStatus::Success;
    info.lastFetchFailureReason = FetchFailureReason::Invalid;
    info.failureDetail.clear();
    info.fetchTime = UtcClock::Now();
    spdlog::info("Remote config: fetched {} values", fetched.size());
    FinishFetch();
}

// Records the failure without touching fetched, the generation or the fetch time, so values from
// an earlier successful fetch can still be activated.
void LocalRemoteConfigService::Fail(FetchFailureReason reason, std::string detail,
                                    spdlog::level::level_enum level) {
    info.lastFetchStatus = LastFetchStatus::Failure;
    info.lastFetchFailureReason = reason;
    info.failureDetail = std::move(detail);
    // The detail quotes the address and the host's answer.
    spdlog::log(level, "Remote config: fetch failed ({}); the values in use stay",
                LogSafe(info.failureDetail, 400));
    FinishFetch();
}

void LocalRemoteConfigService::FinishFetch() {
    // Cleared before the waiters run, so that a FetchAsync made from one of them starts a new
    // fetch instead of joining the finished one.
    fetchUnderWay = false;
    const TaskStatus status = info.lastFetchStatus == LastFetchStatus::Success
                                  ? TaskStatus::Completed
                                  : TaskStatus::Faulted;
    // Taken out first: a waiter may start the next fetch.
    auto waiters = std::move(fetchWaiters);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before waiters add
    // new entries.
    fetchWaiters.clear();
    for (auto& waiter : waiters) waiter(status);
}

void LocalRemoteConfigService::ActivateAsync(std::function<void(bool changed)> done) {
    // Equal counters mean nothing was fetched since the last activation, so the answer is false
    // and no file is written.
    if (fetchGeneration == activatedGeneration) {
        Later([done = std::move(done)] {
            if (done) done(false);
        });
        return;
    }
    // Advanced at the call and not on completion, so a second call in the meantime does not save
    // the same values again.
    activatedGeneration = fetchGeneration;
    std::weak_ptr<const bool> service = alive;
    // The worker gets its own copies of the path and values, because a new fetch may replace
    // fetched on the main thread while the file is being written.
    fileWorker.Post([this, service, target = file, values = fetched, done = std::move(done)] {
        ActivatedConfigFile::Save(target, values);
        MainThreadQueue::Post([this, service, values, done] {
            // Back on the main thread, the members are used only after the token shows that the
            // service still exists.
            if (!service.lock()) return;
            activated = values;
            spdlog::info("Remote config: activated {} values", activated.size());
            if (done) done(true);
        });
    });
}

ConfigValue LocalRemoteConfigService::GetValue(std::string_view key) const {
    if (const auto found = activated.find(key); found != activated.end())
        return ConfigValue(found->second, ValueSource::Remote);
    if (const auto found = defaults.find(key); found != defaults.end())
        return ConfigValue(found->second, ValueSource::Default);
    // An unknown key gives an empty value whose source is Static, which tells it apart from a
    // registered default.
    return {};
}

// Tasks capture a bare this, so the token is tested just before each one runs; a task outliving
// the service is dropped with its callback.
void LocalRemoteConfigService::Later(std::function<void()> task) {
    std::weak_ptr<const bool> service = alive;
    MainThreadQueue::Post([service, task = std::move(task)] {
        if (service.lock()) task();
    });
}

}  // namespace dv::platform
