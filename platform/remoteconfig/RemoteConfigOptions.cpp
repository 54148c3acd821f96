/*
 * Builds the fetch options from the global settings, leaving throttleSeconds at its initial value.
 */
#include "platform/remoteconfig/RemoteConfigOptions.h"

#include <cmath>

#include "engine/core/Settings.h"

namespace dv::platform {

RemoteConfigOptions RemoteConfigOptions::FromSettings() {
    const Settings& settings = Settings::Global();
    RemoteConfigOptions options;
    options.url = settings.GetString("remoteconfig.url");
    const double seconds = settings.GetFloat("remoteconfig.timeoutSeconds", 0.0);
    // Zero or less keeps the struct's own timeout; 2.5 gives 2500 ms.
    if (seconds > 0.0) options.timeout = std::chrono::milliseconds(std::llround(seconds * 1000.0));
    return options;
}

}  // namespace dv::platform
