/*
 * Turns each analytics call into one record appended to the shared event log, with nothing
 * buffered in between. Enumerations are written as their numbers and text is copied into strings,
 * so a record does not refer to the caller's buffers. The initialized flag gates none of the
 * events; it is only reported back through IsInitialized.
 */
#include "platform/analytics/LocalGameAnalyticsSdk.h"

#include <spdlog/spdlog.h>

#include <string>

namespace dv::platform {

LocalGameAnalyticsSdk::LocalGameAnalyticsSdk(EventLog& eventLog) : log(eventLog) {}

void LocalGameAnalyticsSdk::Initialize() {
    // Tested before the flag is set, so that repeated calls log the session start once.
    if (!initialized) spdlog::info("Game analytics session started");
    initialized = true;
}

// Events before Initialize are kept too, as the SDK queues them until its session starts.
void LocalGameAnalyticsSdk::AddProgressionEvent(ProgressionStatus status,
                                                std::string_view progression01) {
    // The cast keeps whatever number the game passed: a status of 4, which has no enumerator, is
    // recorded as 4.
    log.Append(kServiceName, kProgressionRecord,
               {{"status", static_cast<long long>(status)},
                {"progression01", std::string(progression01)}});
}

void LocalGameAnalyticsSdk::AddDesignEvent(std::string_view eventId) {
    // The id itself is the record's name, so this form has no fields to add.
    log.Append(kServiceName, eventId, {});
}

void LocalGameAnalyticsSdk::AddDesignEvent(std::string_view eventId, double value) {
    log.Append(kServiceName, eventId, {{"value", value}});
}

void LocalGameAnalyticsSdk::AddAdEvent(AdAction action, AdType type, std::string_view adSdkName,
                                       std::string_view placement) {
    log.Append(kServiceName, kAdRecord,
               {{"action", static_cast<long long>(action)},
                {"type", static_cast<long long>(type)},
                {"sdk", std::string(adSdkName)},
                {"placement", std::string(placement)}});
}

}  // namespace dv::platform
