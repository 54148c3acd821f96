#pragma once

#include <spdlog/spdlog.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/WorkerThread.h"
#include "platform/remoteconfig/RemoteConfigDocument.h"
#include "platform/remoteconfig/RemoteConfigOptions.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace dv::platform {

// The remote configuration served from OPTIONS.url over HTTP(S): the answer must be a JSON
// object of key -> value. Anything else (no answer, time-out, an error status, malformed or
// non-object JSON) fails the fetch with a reason in Info(), and the values in use stay. A 429
// answer throttles fetches until its Retry-After. Activated values are saved in the profile
// folder (remoteconfig.json) and are active again in the next run. Fetches and file writes run
// on workers; their continuations run on the main thread.
class LocalRemoteConfigService : public RemoteConfigService {
public:
    static constexpr std::string_view kFileName = "remoteconfig.json";

    // Reads the values a previous run activated from PROFILEFOLDER.
    LocalRemoteConfigService(const std::filesystem::path& profileFolder,
                             RemoteConfigOptions options = RemoteConfigOptions::FromSettings());
    ~LocalRemoteConfigService() override;
    LocalRemoteConfigService(const LocalRemoteConfigService&) = delete;
    LocalRemoteConfigService& operator=(const LocalRemoteConfigService&) = delete;

    void SetDefaultsAsync(const ConfigDefaults& defaults, std::function<void()> done) override;
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) override;
    void ActivateAsync(std::function<void(bool changed)> done) override;
    RemoteConfigInfo Info() const override { return info; }
    ConfigValue GetValue(std::string_view key) const override;

    // The text a default is held as: true -> "true", 4 -> "4", 0.5 -> "0.5".
    static std::string DefaultText(const DefaultValue& value);

private:
    using Values = RemoteConfigDocument::Values;

    // True when the fetch is settled without the network: throttled, cached or no address.
    bool AnswerWithoutNetwork(double cacheExpirationSeconds);
    void StartRequest();
    void OnAnswer(const HttpResponse& response);
    void OnValues(Values values);
    void Fail(FetchFailureReason reason, std::string detail,
              spdlog::level::level_enum level = spdlog::level::warn);
    void FinishFetch();
    // Runs TASK on the main thread in a later frame, unless the service is gone by then.
    void Later(std::function<void()> task);

    std::filesystem::path file;
    RemoteConfigOptions options;
    Values defaults;
    Values fetched;
    Values activated;
    std::int64_t fetchGeneration = 0;
    std::int64_t activatedGeneration = 0;
    RemoteConfigInfo info;
    std::vector<std::function<void(TaskStatus)>> fetchWaiters;
    bool fetchUnderWay = false;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    // Destroyed in reverse: the client first (its answers are dropped), then the file worker,
    // which finishes a pending save so an activation is never half kept.
    WorkerThread fileWorker;
    HttpClient http;
};

}  // namespace dv::platform
