#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpResponse.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/EventRecord.h"
#include "platform/analytics/EventUploaderOptions.h"

namespace dv::platform {

// Sends the event log on to the endpoint from a worker thread: unsent records in batches, as a
// JSON array of {"id", "log", "time", "service", "name", "params"}. A batch is marked sent in
// one transaction only after a 2xx answer. A 4xx other than 408 and 429 refuses the batch for
// good: it stays in the log marked refused with that status, and the next batch goes. Any other
// failure is retried, waiting the answer's Retry-After (clamped) or else RetryDelay. A receiver
// that acknowledges gets each record once; if the process dies between the answer and the mark,
// the batch comes again with the same ids and log id.
class EventUploader {
public:
    // LOG must outlive the uploader. Nothing runs before Start.
    EventUploader(EventLog& log, EventUploaderOptions options);
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    // Starts the worker; does nothing when no endpoint is set or it already runs.
    void Start();
    // Stops the worker. A request in flight gets up to options.quitGrace for its answer, which
    // is recorded; after that it is aborted and its batch stays unsent for the next start.
    void Stop();
    // Asks an idle worker to look for new records now instead of at its next poll.
    void Wake();
    bool IsRunning() const { return worker.joinable(); }

    // The wait after FAILURES consecutive failures (1, 2, ...): BASE doubling, at most MAX.
    static std::chrono::milliseconds RetryDelay(int failures, std::chrono::milliseconds base,
                                                std::chrono::milliseconds max);
    // True for an answer that refuses a batch for good: sending it again would not help.
    static bool IsRefusedForGood(const HttpResponse& response);
    // The request body for RECORDS of the log named LOGID.
    static std::string BatchJson(const std::vector<EventRecord>& records, const std::string& logId);

private:
    enum class Outcome { NothingToSend, Acknowledged, Refused, Failed };

    void Run();
    Outcome UploadOneBatch();
    // What the answer to RECORDS means for them, recorded in the log.
    Outcome Settle(const std::vector<EventRecord>& records, const HttpResponse& response);
    // Marks the start and end of a request, which Stop waits for.
    bool BeginRequest();
    void EndRequest();
    // Counts a failure and sets the wait before the next attempt: ASKED by the answer (already
    // clamped) or else the back-off.
    Outcome Retry(std::optional<std::chrono::seconds> asked);
    // Sleeps up to WAIT; returns early on Stop or Wake.
    void Pause(std::chrono::milliseconds wait);

    EventLog& log;
    EventUploaderOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable requestEnded;
    bool woken = false;
    bool requesting = false;
    // Worker thread only: failures in a row, and the wait after the last one.
    int failures = 0;
    std::chrono::milliseconds nextWait{0};
    std::atomic<bool> stopping{false};
    std::atomic<bool> aborting{false};  // cuts the request in flight short
    std::thread worker;                 // last: starts once everything above exists
};

}  // namespace dv::platform
