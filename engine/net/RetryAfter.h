#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/net/HttpResponse.h"

namespace dv {

// The wait an answer's Retry-After header asks for, held to a sane range: a host cannot make us
// hammer it, nor park us for centuries or overflow a clock.
class RetryAfter {
public:
    static constexpr std::chrono::seconds kShortest{1};
    static constexpr std::chrono::seconds kLongest{3600};

    // RESPONSE's Retry-After, clamped to kShortest..kLongest; nothing when absent or unreadable.
    static std::optional<std::chrono::seconds> Of(const HttpResponse& response);
    // VALUE as whole seconds ("120") or an HTTP date ("Wed, 21 Oct 2015 07:28:00 GMT") counted
    // from NOWUTCSECONDS (since 1970), clamped; nothing for anything else.
    static std::optional<std::chrono::seconds> Parse(std::string_view value,
                                                     std::int64_t nowUtcSeconds);

private:
    static std::optional<std::int64_t> WholeSeconds(std::string_view value);
    static std::optional<std::int64_t> SecondsUntilDate(std::string_view value,
                                                        std::int64_t nowUtcSeconds);
};

}  // namespace dv
