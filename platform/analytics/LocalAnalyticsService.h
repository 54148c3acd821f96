#pragma once

#include <map>
#include <string>

#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/EventLog.h"

namespace dv::platform {

// The analytics service on this machine: every event goes into the event log (service
// "analytics"), from where the uploader sends it on when an endpoint is set.
class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr std::string_view kServiceName = "analytics";
    // The record a user property set becomes; its parameters are "name" and "value".
    static constexpr std::string_view kUserPropertyRecord = "user_property";

    // LOG must outlive the service.
    explicit LocalAnalyticsService(EventLog& log);

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

    bool IsCollectionEnabled() const { return collectionEnabled; }
    // The value last set for user property NAME, empty when never set.
    std::string UserProperty(std::string_view name) const;

private:
    EventLog& log;
    std::map<std::string, std::string, std::less<>> userProperties;
    bool collectionEnabled = true;
};

}  // namespace dv::platform
