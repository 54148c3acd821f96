#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/EventLog.h"
#include "platform/analytics/EventRecord.h"
#include "platform/analytics/EventUploaderOptions.h"

namespace dv::platform {

// Sends the event log on to the endpoint from a worker thread: unsent records in batches, as a
// JSON array of {"id", "log", "time", "service", "name", "params"}. A batch is marked sent in
// one transaction only after a 2xx answer; any failure is retried, waiting RetryDelay between
// attempts. A receiver that acknowledges gets each record once; if the process dies between
// the answer and the mark, the batch comes again with the same ids and log id.
class EventUploader {
public:
    // LOG must outlive the uploader. Nothing runs before Start.
    EventUploader(EventLog& log, EventUploaderOptions options);
    ~EventUploader();
    EventUploader(const EventUploader&) = delete;
    EventUploader& operator=(const EventUploader&) = delete;

    // Starts the worker; does nothing when no endpoint is set or it already runs.
    void Start();
    // Stops the worker, aborting a request in flight (its batch stays unsent).
    void Stop();
    // Asks an idle worker to look for new records now instead of at its next poll.
    void Wake();
    bool IsRunning() const { return worker.joinable(); }

    // The wait after FAILURES consecutive failures (1, 2, ...): BASE doubling, at most MAX.
    static std::chrono::milliseconds RetryDelay(int failures, std::chrono::milliseconds base,
                                                std::chrono::milliseconds max);
    // The request body for RECORDS of the log named LOGID.
    static std::string BatchJson(const std::vector<EventRecord>& records, const std::string& logId);

private:
    enum class Outcome { NothingToSend, Acknowledged, Failed };

    void Run();
    Outcome UploadOneBatch();
    // Sleeps up to WAIT; returns early on Stop or Wake.
    void Pause(std::chrono::milliseconds wait);

    EventLog& log;
    EventUploaderOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    bool woken = false;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

}  // namespace dv::platform
