#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/LoopbackHttpServer.h"

namespace dv::test {

// An analytics endpoint on loopback that counts the record ids it receives, and those it
// acknowledged with a 2xx. Its answer can be switched, and one request can be made to stall.
class EventReceiver {
public:
    EventReceiver();

    // Serves on PORT (0: a free one).
    void Start(int port = 0);
    std::string Url() const { return server.Url("/events"); }

    // The status answered from now on (200 by default).
    void SetStatus(int status) { answerStatus = status; }
    // The request with this 0-based index waits until Release(), then answers 503.
    void StallRequest(int index) { stalledRequest = index; }
    // While on, every request waits until Release(), then answers 503.
    void SetStallEveryRequest(bool on) { stallEveryRequest = on; }
    // Every answer waits DELAY first (cut short by Release()).
    void SetAnswerDelay(std::chrono::milliseconds delay) { answerDelay = delay; }
    // A Retry-After header with VALUE on every answer that is not 2xx.
    void SetRetryAfter(std::string value);
    // The first TIMES requests whose batch holds record ID answer STATUS.
    void AnswerBatchWith(std::int64_t id, int status, int times);
    // Waits up to LIMIT until the stalled request has arrived.
    bool WaitForStall(std::chrono::milliseconds limit);
    void Release() { server.Release(); }

    int Requests() const { return requests; }
    // How often each id came in any request, and in requests answered 2xx.
    std::map<std::int64_t, int> Received() const;
    std::map<std::int64_t, int> Acknowledged() const;
    std::vector<nlohmann::json> Batches() const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    // The status for BATCH by the rules set above.
    int StatusFor(const nlohmann::json& batch);

    std::atomic<int> answerStatus{200};
    std::atomic<int> stalledRequest{-1};
    std::atomic<bool> stallEveryRequest{false};
    std::atomic<int> requests{0};
    std::atomic<bool> stallArrived{false};
    std::atomic<std::chrono::milliseconds> answerDelay{std::chrono::milliseconds(0)};
    mutable std::mutex mutex;
    std::string retryAfter;
    std::int64_t ruleId = 0;
    int ruleStatus = 0;
    int ruleTimesLeft = 0;
    std::map<std::int64_t, int> received;
    std::map<std::int64_t, int> acknowledged;
    std::vector<nlohmann::json> batches;
    LoopbackHttpServer server;  // last: its handlers stop before the state above goes
};

}  // namespace dv::test
