/*
 * Answers review requests and launches from the two option words. The tickets link the two steps:
 * a successful request puts a new id into unusedTickets, and a launch takes it out again. Outcome
 * and counters are settled inside the call, and only the callback is posted to the main thread's
 * queue.
 */
#include "platform/review/LocalReviewService.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace dv::platform {

LocalReviewService::LocalReviewService(ReviewOptions reviewOptions)
    : options(std::move(reviewOptions)) {}

LocalReviewService::~LocalReviewService() = default;

bool LocalReviewService::Succeeds(std::string_view word, std::string_view name) {
    if (word == "ok") return true;
    if (word != "fail")
        spdlog::warn("review.{} '{}' is neither 'ok' nor 'fail': failing", name, word);
    return false;
}

void LocalReviewService::RequestReviewFlow(std::function<void(ReviewFlowResult)> done) {
    ++requests;
    ReviewFlowResult result;
    if (Succeeds(options.request, "request")) {
        // Ids count up from 1, so a default ReviewInfo, whose id is 0, never matches a ticket.
        result.info = ReviewInfo{nextTicket++};
        unusedTickets.insert(result.info->id);
    } else {
        result.error = ReviewErrorCode::ServiceUnavailable;
    }
    // The task holds a weak pointer, so DONE is dropped if the service is destroyed before the
    // queue runs.
    std::weak_ptr<const bool> service = alive;
    MainThreadQueue::Post([service, result, done = std::move(done)] {
        if (service.lock() && done) done(result);
    });
}

void LocalReviewService::LaunchReviewFlow(std::optional<ReviewInfo> info,
                                          std::function<void(ReviewErrorCode)> done) {
    ++launches;
    const ReviewErrorCode error = Launch(info);
    std::weak_ptr<const bool> service = alive;
    MainThreadQueue::Post([service, error, done = std::move(done)] {
        if (service.lock() && done) done(error);
    });
}

// Erasing an unknown or spent id returns 0, so a second launch with ticket 1 gets InvalidRequest
// even when the launch word is "ok".
ReviewErrorCode LocalReviewService::Launch(const std::optional<ReviewInfo>& info) {
    // A ticket is spent by its first launch, whatever the launch's outcome.
    if (!info || unusedTickets.erase(info->id) == 0) return ReviewErrorCode::InvalidRequest;
    if (!Succeeds(options.launch, "launch")) return ReviewErrorCode::InternalError;
    ++shown;
    spdlog::info("In-app review: the review sheet would show now (ticket {})", info->id);
    return ReviewErrorCode::NoError;
}

}  // namespace dv::platform
