#pragma once

#include <string>

namespace dv::platform {

// How the local review stand-in answers: "ok" succeeds, "fail" fails (an unknown word fails
// too, with a warning), for each of its two steps.
struct ReviewOptions {
    std::string request = "ok";
    std::string launch = "ok";

    // From the settings review.request and review.launch.
    static ReviewOptions FromSettings();
};

}  // namespace dv::platform
