#pragma once

#include <string>
#include <vector>

#include "platform/analytics/EventValue.h"

namespace dv::platform {

// One named parameter of an event: {"value", 0.25}, {"currency", "USD"}, {"level", 7}.
struct EventParameter {
    std::string name;
    EventValue value;
};

// The parameters of one event, kept in the order the caller gave them.
using EventParameters = std::vector<EventParameter>;

}  // namespace dv::platform
