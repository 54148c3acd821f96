#pragma once

#include <string_view>

#include "platform/analytics/AdRevenue.h"
#include "platform/analytics/EventParameter.h"

namespace dv::platform {

// The attribution SDK: install-attribution events and advert revenue. Main thread.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    // An event by its token, with optional PARAMETERS in order.
    virtual void TrackEvent(std::string_view eventToken, const EventParameters& parameters) = 0;
    // One advert's revenue, as filled in by the caller.
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace dv::platform
