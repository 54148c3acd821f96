#pragma once

#include <string_view>

namespace dv::platform {

// How an in-app review step ended.
enum class ReviewErrorCode {
    NoError = 0,
    // The store's review service is not on this device or cannot be reached.
    ServiceUnavailable = 1,
    // A launch without a ticket, or with one already used.
    InvalidRequest = 2,
    // The service failed on its own side.
    InternalError = 3,
};

// "NoError", "ServiceUnavailable", ...
std::string_view ReviewErrorName(ReviewErrorCode code);

}  // namespace dv::platform
