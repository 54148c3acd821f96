#pragma once

#include <chrono>
#include <string>

namespace dv::platform {

// Where and how the remote configuration is fetched.
struct RemoteConfigOptions {
    std::string url;                          // answers a JSON object of key -> value
    std::chrono::milliseconds timeout{5000};  // per fetch
    double throttleSeconds = 60.0;            // wait after a 429 that names no Retry-After

    // From the settings: remoteconfig.url and remoteconfig.timeoutSeconds (default 5).
    static RemoteConfigOptions FromSettings();
};

}  // namespace dv::platform
