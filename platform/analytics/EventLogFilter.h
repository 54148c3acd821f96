#pragma once

#include <optional>
#include <string>

namespace dv::platform {

// Which records of the event log to read; the empty filter takes every record.
struct EventLogFilter {
    std::optional<double> since;  // UTC seconds: records at or after it
    std::string namePrefix;       // records whose name starts with it (case matters)
};

}  // namespace dv::platform
