/*
 * Builds the options from the global settings, using the struct's own initial values as fallbacks
 * so that the defaults are stated in one place.
 */
#include "platform/device/ReachabilityOptions.h"

#include "engine/core/Settings.h"

namespace dv::platform {

ReachabilityOptions ReachabilityOptions::FromSettings() {
    const Settings& settings = Settings::Global();
    ReachabilityOptions options;
    options.mode = settings.GetString("network.reachability", options.mode);
    options.probeHost = settings.GetString("network.probeHost");
    options.probePort = static_cast<int>(settings.GetInt("network.probePort", options.probePort));
    // The fallback passes through as a count of milliseconds: 500 when the setting is absent.
    options.probeTimeout = std::chrono::milliseconds(
        settings.GetInt("network.probeTimeoutMs", options.probeTimeout.count()));
    return options;
}

}  // namespace dv::platform
