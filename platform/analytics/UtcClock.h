#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dv::platform {

// Wall-clock time in UTC seconds since 1970, as the event log and the services record it.
class UtcClock {
public:
    static double Now();
    static std::int64_t NowMilliseconds();
    // "2024-05-01T12:00:00.250Z" for 1714564800.25.
    static std::string Format(double seconds);
    // Seconds ("1714564800", "1714564800.5") or an ISO date in UTC ("2024-05-01",
    // "2024-05-01T12:00", "2024-05-01T12:00:00Z", "2024-05-01 12:00:00"); nothing otherwise.
    static std::optional<double> Parse(std::string_view text);

private:
    static std::optional<double> ParseSeconds(std::string_view text);
    static std::optional<double> ParseIsoDate(std::string_view text);
};

}  // namespace dv::platform
