/*
 * Turns analytics calls into event log records while collection is on, and keeps user properties
 * in memory so they can be read back.
 */
#include "platform/analytics/LocalAnalyticsService.h"

#include <spdlog/spdlog.h>

namespace dv::platform {

LocalAnalyticsService::LocalAnalyticsService(EventLog& eventLog) : log(eventLog) {}

void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled = enabled;
}

void LocalAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    // Kept even while collection is off, so UserProperty still answers it; the record is skipped
    // then and is not written when collection comes back on.
    userProperties.insert_or_assign(std::string(name), std::string(value));
    if (!collectionEnabled) return;
    log.Append(kServiceName, kUserPropertyRecord,
               {{"name", std::string(name)}, {"value", std::string(value)}});
}

void LocalAnalyticsService::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void LocalAnalyticsService::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (!collectionEnabled) {
        spdlog::debug("Analytics collection is off; event {} dropped", name);
        return;
    }
    log.Append(kServiceName, name, parameters);
}

std::string LocalAnalyticsService::UserProperty(std::string_view name) const {
    // The map's std::less<> lets find take the string_view without building a string.
    const auto found = userProperties.find(name);
    return found == userProperties.end() ? std::string() : found->second;
}

}  // namespace dv::platform
