#pragma once

#include <cstdint>

namespace dv::platform {

// The ticket a review-flow request yields: good for one launch of the review sheet.
struct ReviewInfo {
    std::uint64_t id = 0;
};

}  // namespace dv::platform
