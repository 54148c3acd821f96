#pragma once

#include <functional>
#include <optional>

#include "platform/review/ReviewErrorCode.h"
#include "platform/review/ReviewFlowResult.h"
#include "platform/review/ReviewInfo.h"

namespace dv::platform {

// The store's in-app review: ask for a ticket, then launch the review sheet with it. Call it
// from the main thread; each answer comes there in a later frame, never inside the call. How
// often the sheet really shows is the service's business: a launch that succeeds may show
// nothing.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    // Asks for a review flow; DONE gets a ticket, or an error and no ticket.
    virtual void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) = 0;
    // Launches the review sheet with INFO (used up by the launch); DONE gets NoError or why it
    // failed. Without a ticket it fails with InvalidRequest.
    virtual void LaunchReviewFlow(std::optional<ReviewInfo> info,
                                  std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace dv::platform
