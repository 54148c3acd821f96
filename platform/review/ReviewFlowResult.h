#pragma once

#include <optional>

#include "platform/review/ReviewErrorCode.h"
#include "platform/review/ReviewInfo.h"

namespace dv::platform {

// The answer to a review-flow request: a ticket when ERROR is NoError, else none.
struct ReviewFlowResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;
};

}  // namespace dv::platform
