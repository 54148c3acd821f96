#pragma once

#include <string_view>

#include "platform/analytics/EventParameter.h"

namespace dv::platform {

// The analytics service the game reports events to: named events with ordered parameters,
// user properties and a collection switch. Main thread.
class AnalyticsService {
public:
    // The service's predefined names.
    static constexpr std::string_view kEventLevelStart = "level_start";
    static constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";

    virtual ~AnalyticsService() = default;

    // While off, events are dropped rather than recorded; on by default.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Sets user property NAME to VALUE ("sign_up_method" = "Google").
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Sends event NAME ("QX_LVL_Start7") with no parameters.
    virtual void LogEvent(std::string_view name) = 0;
    // Sends event NAME with PARAMETERS, in their order ("ad_impression", six parameters).
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace dv::platform
