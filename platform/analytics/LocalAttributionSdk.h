#pragma once

#include "platform/analytics/AttributionSdk.h"
#include "platform/analytics/EventLog.h"

namespace dv::platform {

// The attribution SDK on this machine: events go into the event log (service "attribution");
// revenue as "ad_revenue" with "source", "revenue", "currency" and, when set, "network" and
// "ad_unit".
class LocalAttributionSdk : public AttributionSdk {
public:
    static constexpr std::string_view kServiceName = "attribution";
    static constexpr std::string_view kAdRevenueRecord = "ad_revenue";

    // LOG must outlive the SDK.
    explicit LocalAttributionSdk(EventLog& log);

    void TrackEvent(std::string_view eventToken, const EventParameters& parameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    EventLog& log;
};

}  // namespace dv::platform
