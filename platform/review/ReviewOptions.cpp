/*
 * Reads both answer words from the settings, passing each member's initial "ok" as the fallback
 * for an absent setting.
 */
#include "platform/review/ReviewOptions.h"

#include "engine/core/Settings.h"

namespace dv::platform {

ReviewOptions ReviewOptions::FromSettings() {
    const Settings& settings = Settings::Global();
    ReviewOptions options;
    options.request = settings.GetString("review.request", options.request);
    options.launch = settings.GetString("review.launch", options.launch);
    return options;
}

}  // namespace dv::platform
