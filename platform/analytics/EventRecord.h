#pragma once

#include <cstdint>
#include <string>

namespace dv::platform {

// One row of the local event log: what a service was asked to send, and whether it was.
struct EventRecord {
    std::int64_t id = 0;     // stable, increasing; receivers de-duplicate on it
    double time = 0.0;       // wall-clock UTC seconds since 1970, millisecond precision
    std::string service;     // "analytics", "gameanalytics" or "attribution"
    std::string name;        // the event name as sent
    std::string parameters;  // a JSON object, parameters in the order given
    bool sent = false;       // acknowledged by the upload endpoint
    int refusedStatus = 0;   // the endpoint's 4xx status when it refused the record for good
};

}  // namespace dv::platform
