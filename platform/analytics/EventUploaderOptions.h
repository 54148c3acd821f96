#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace dv::platform {

// How the event uploader sends the log on.
struct EventUploaderOptions {
    std::string endpoint;                          // empty: nothing is uploaded
    std::size_t batchSize = 100;                   // records per request
    std::chrono::milliseconds retryBase{1000};     // first wait after a failure, doubling
    std::chrono::milliseconds retryMax{60000};     // the longest wait between attempts
    std::chrono::milliseconds pollInterval{5000};  // how often an idle uploader looks again
    std::chrono::milliseconds timeout{10000};      // per request
    std::chrono::milliseconds quitGrace{1000};     // how long a quit waits for an answer

    // From the settings: analytics.endpoint, and analytics.batchSize when given.
    static EventUploaderOptions FromSettings();
};

}  // namespace dv::platform
