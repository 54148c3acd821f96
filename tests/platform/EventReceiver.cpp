/*
 * Answers each POST to /events with a status picked from settable rules and tallies the record ids
 * in its body. The handler picks the status first, then waits out a stall or delay, and only then
 * takes the mutex to record the batch and fill in the response. A test can therefore read the
 * counts or change a rule while an answer is being held.
 */
#include "tests/platform/EventReceiver.h"

#include <thread>

namespace dv::test {

EventReceiver::EventReceiver() {
    server.Routes().Post("/events",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             Handle(request, response);
                         });
}

void EventReceiver::Start(int port) {
    server.Start(port);
}

bool EventReceiver::WaitForStall(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!stallArrived && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return stallArrived;
}

void EventReceiver::SetRetryAfter(std::string value) {
    std::lock_guard lock(mutex);
    retryAfter = std::move(value);
}

void EventReceiver::AnswerBatchWith(std::int64_t id, int status, int times) {
    std::lock_guard lock(mutex);
    ruleId = id;
    ruleStatus = status;
    ruleTimesLeft = times;
}

std::map<std::int64_t, int> EventReceiver::Received() const {
    std::lock_guard lock(mutex);
    return received;
}

std::map<std::int64_t, int> EventReceiver::Acknowledged() const {
    std::lock_guard lock(mutex);
    return acknowledged;
}

std::vector<nlohmann::json> EventReceiver::Batches() const {
    std::lock_guard lock(mutex);
    return batches;
}

int EventReceiver::StatusFor(const nlohmann::json& batch) {
    std::lock_guard lock(mutex);
    if (ruleTimesLeft > 0 && batch.is_array()) {
        for (const auto& record : batch) {
            // Only a batch that holds the id uses the rule up: with id 11 and one time, the batch
            // 11 to 20 gets ruleStatus and its resend gets answerStatus.
            if (record.value("id", std::int64_t{0}) != ruleId) continue;
            --ruleTimesLeft;
            return ruleStatus;
        }
    }
    return answerStatus;
}

void EventReceiver::Handle(const httplib::Request& request, httplib::Response& response) {
    const int index = requests++;
    // With exceptions off, a malformed body parses to a discarded value. It is still kept in
    // batches but is no array, so it adds no ids.
    const auto batch = nlohmann::json::parse(request.body, nullptr, false);
    int status = StatusFor(batch);
    if (index == stalledRequest || stallEveryRequest) {
        stallArrived = true;
        server.Hold();
        status = 503;
    }
    if (const auto delay = answerDelay.load(); delay.count() > 0) server.Hold(delay);
    // Locked after the waits, and after StatusFor has released the same mutex, which is not
    // recursive.
    std::lock_guard lock(mutex);
    batches.push_back(batch);
    const bool acknowledging = status >= 200 && status < 300;
    if (batch.is_array()) {
        for (const auto& record : batch) {
            const auto id = record.value("id", std::int64_t{0});
            ++received[id];
            if (acknowledging) ++acknowledged[id];
        }
    }
    response.status = status;
    if (!acknowledging && !retryAfter.empty()) response.set_header("Retry-After", retryAfter);
    response.set_content("{}", "application/json");
}

}  // namespace dv::test
