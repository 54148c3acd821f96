/*
 * Builds the uploader's options from the global settings, on top of the struct's defaults.
 */
#include "platform/analytics/EventUploaderOptions.h"

#include "engine/core/Settings.h"

namespace dv::platform {

EventUploaderOptions EventUploaderOptions::FromSettings() {
    const Settings& settings = Settings::Global();
    EventUploaderOptions options;
    options.endpoint = settings.GetString("analytics.endpoint");
    // 0 stands for "not given"; a negative number also keeps the default of 100, as the cast would
    // make it huge.
    const long long batch = settings.GetInt("analytics.batchSize", 0);
    if (batch > 0) options.batchSize = static_cast<std::size_t>(batch);
    return options;
}

}  // namespace dv::platform
