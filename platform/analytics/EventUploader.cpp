#include "platform/analytics/EventUploader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/LogSafe.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/RetryAfter.h"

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
    aborting = false;
    spdlog::info("Analytics events are uploaded to {}", options.endpoint);
    worker = std::thread([this] { Run(); });
}

void EventUploader::Stop() {
    if (!worker.joinable()) return;
    {
        // Under the lock, so a worker about to wait or to send cannot miss it.
        std::unique_lock lock(mutex);
        stopping = true;
        wake.notify_all();
        // An answer on its way is worth a moment: dropped, its batch would be sent twice.
        requestEnded.wait_for(lock, options.quitGrace, [this] { return !requesting; });
    }
    aborting = true;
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

bool EventUploader::IsRefusedForGood(const HttpResponse& response) {
    const long status = response.statusCode;
    // 408 and 429 say "not now"; every other 4xx says the batch itself is unwelcome.
    return response.error.empty() && status >= 400 && status < 500 && status != 408 &&
           status != 429;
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
    while (!stopping) {
        switch (UploadOneBatch()) {
            case Outcome::Acknowledged:
            case Outcome::Refused:
                break;
            case Outcome::NothingToSend:
                Pause(options.pollInterval);
                break;
            case Outcome::Failed:
                Pause(nextWait);
                break;
        }
    }
}

bool EventUploader::BeginRequest() {
    std::lock_guard lock(mutex);
    if (stopping) return false;
    requesting = true;
    return true;
}

void EventUploader::EndRequest() {
    {
        std::lock_guard lock(mutex);
        requesting = false;
    }
    requestEnded.notify_all();
}

EventUploader::Outcome EventUploader::UploadOneBatch() {
    const auto records = log.Unsent(options.batchSize);
    if (records.empty()) return Outcome::NothingToSend;
    // A quit that has begun starts nothing new.
    if (!BeginRequest()) return Outcome::NothingToSend;
    HttpRequest request = HttpRequest::PostJson(options.endpoint, BatchJson(records, log.LogId()));
    request.timeout = options.timeout;
    const HttpResponse response = HttpTransfer::Perform(request, &aborting);
    // Recorded before the quit may go on: the grace covers the mark as well as the answer.
    const Outcome outcome = Settle(records, response);
    EndRequest();
    return outcome;
}

EventUploader::Outcome EventUploader::Settle(const std::vector<EventRecord>& records,
                                             const HttpResponse& response) {
    std::vector<std::int64_t> ids;
    ids.reserve(records.size());
    for (const auto& record : records) ids.push_back(record.id);
    if (response.Succeeded()) {
        // If this fails the batch comes again later; the receiver drops the repeated ids.
        if (!log.MarkSent(ids)) return Retry(std::nullopt);
        failures = 0;
        spdlog::debug("Analytics upload: {} events acknowledged", ids.size());
        return Outcome::Acknowledged;
    }
    if (IsRefusedForGood(response)) {
        if (!log.MarkRefused(ids, static_cast<int>(response.statusCode)))
            return Retry(std::nullopt);
        failures = 0;
        spdlog::warn(
            "Analytics endpoint refused {} events for good ({}); they stay in the event "
            "log marked refused and the next ones go on",
            ids.size(), dv::LogSafe(response.FailureReason()));
        return Outcome::Refused;
    }
    if (aborting) {
        spdlog::info("Analytics upload of {} events cut short by the quit; they go next time",
                     ids.size());
        return Outcome::Failed;
    }
    const Outcome outcome = Retry(RetryAfter::Of(response));
    spdlog::warn("Analytics upload of {} events failed: {}; retrying in {:g} s", ids.size(),
                 dv::LogSafe(response.FailureReason()), std::chrono::duration<double>(nextWait).count());
    return outcome;
}

EventUploader::Outcome EventUploader::Retry(std::optional<std::chrono::seconds> asked) {
    ++failures;
    nextWait = asked ? std::chrono::milliseconds(*asked)
                     : RetryDelay(failures, options.retryBase, options.retryMax);
    return Outcome::Failed;
}

void EventUploader::Pause(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, wait, [this] { return stopping.load() || woken; });
    woken = false;
}

}  // namespace dv::platform
