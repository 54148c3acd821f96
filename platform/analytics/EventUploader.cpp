#include "platform/analytics/EventUploader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/net/HttpTransfer.h"

namespace dv::platform {

EventUploader::EventUploader(EventLog& eventLog, EventUploaderOptions uploaderOptions)
    : log(eventLog), options(std::move(uploaderOptions)) {
    options.batchSize = std::max<std::size_t>(options.batchSize, 1);
}

EventUploader::~EventUploader() {
    Stop();
}

void EventUploader::Start() {
    if (options.endpoint.empty() || worker.joinable()) return;
    stopping = false;
    spdlog::info("Analytics events are uploaded to {}", options.endpoint);
    worker = std::thread([this] { Run(); });
}

void EventUploader::Stop() {
    if (!worker.joinable()) return;
    {
        // Under the lock, so a worker about to wait cannot miss it.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void EventUploader::Wake() {
    {
        std::lock_guard lock(mutex);
        woken = true;
    }
    wake.notify_all();
}

std::chrono::milliseconds EventUploader::RetryDelay(int failures, std::chrono::milliseconds base,
                                                    std::chrono::milliseconds max) {
    if (failures <= 0) return std::chrono::milliseconds{0};
    // Doubling stops at the cap, so many failures cannot overflow.
    std::chrono::milliseconds delay = base;
    for (int i = 1; i < failures && delay < max; ++i) delay *= 2;
    return std::min(delay, max);
}

std::string EventUploader::BatchJson(const std::vector<EventRecord>& records,
                                     const std::string& logId) {
    nlohmann::ordered_json batch = nlohmann::ordered_json::array();
    for (const auto& record : records) {
        // The log is a file on disk: a damaged or planted record is sent as text, and one
        // nested too deep is never parsed (printing it would recurse as deep).
        auto parameters = JsonDepthWithin(record.parameters, kMaxJsonDepth)
                              ? nlohmann::ordered_json::parse(record.parameters, nullptr, false)
                              : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
        if (parameters.is_discarded()) parameters = record.parameters;
        batch.push_back({{"id", record.id},
                         {"log", logId},
                         {"time", record.time},
                         {"service", record.service},
                         {"name", record.name},
                         {"params", std::move(parameters)}});
    }
    return batch.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventUploader::Run() {
    int failures = 0;
    while (!stopping) {
        switch (UploadOneBatch()) {
            case Outcome::Acknowledged:
                failures = 0;
                break;
            case Outcome::NothingToSend:
                Pause(options.pollInterval);
                break;
            case Outcome::Failed:
                ++failures;
                Pause(RetryDelay(failures, options.retryBase, options.retryMax));
                break;
        }
    }
}

EventUploader::Outcome EventUploader::UploadOneBatch() {
    const auto records = log.Unsent(options.batchSize);
    if (records.empty()) return Outcome::NothingToSend;
    HttpRequest request = HttpRequest::PostJson(options.endpoint, BatchJson(records, log.LogId()));
    request.timeout = options.timeout;
    const HttpResponse response = HttpTransfer::Perform(request, &stopping);
    if (!response.Succeeded()) {
        if (!stopping)
            spdlog::warn("Analytics upload of {} events failed: {}; retrying later", records.size(),
                         response.FailureReason());
        return Outcome::Failed;
    }
    std::vector<std::int64_t> ids;
    ids.reserve(records.size());
    for (const auto& record : records) ids.push_back(record.id);
    // If this fails the batch comes again later; the receiver drops the repeated ids.
    if (!log.MarkSent(ids)) return Outcome::Failed;
    spdlog::debug("Analytics upload: {} events acknowledged", ids.size());
    return Outcome::Acknowledged;
}

void EventUploader::Pause(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, wait, [this] { return stopping.load() || woken; });
    woken = false;
}

}  // namespace dv::platform
