#include "engine/net/RetryAfter.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

namespace dv {

std::optional<std::chrono::seconds> RetryAfter::Of(const HttpResponse& response) {
    using namespace std::chrono;
    const auto now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return Parse(response.Header("retry-after"), now);
}

std::optional<std::chrono::seconds> RetryAfter::Parse(std::string_view value,
                                                      std::int64_t nowUtcSeconds) {
    if (value.empty()) return std::nullopt;
    auto seconds = WholeSeconds(value);
    if (!seconds) seconds = SecondsUntilDate(value, nowUtcSeconds);
    if (!seconds) return std::nullopt;
    return std::chrono::seconds(
        std::clamp<std::int64_t>(*seconds, kShortest.count(), kLongest.count()));
}

std::optional<std::int64_t> RetryAfter::WholeSeconds(std::string_view value) {
    std::int64_t seconds = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        // Past the longest wait the exact figure no longer matters; stopping there keeps
        // twenty digits from overflowing.
        if (seconds <= kLongest.count()) seconds = seconds * 10 + (c - '0');
    }
    return seconds;
}

std::optional<std::int64_t> RetryAfter::SecondsUntilDate(std::string_view value,
                                                         std::int64_t nowUtcSeconds) {
    // Only dates with a weekday, a comma and GMT, as HTTP writes them today: libcurl also reads
    // much looser text, which a garbage header should not turn into a wait.
    if (value.find("GMT") == std::string_view::npos || value.find(',') == std::string_view::npos)
        return std::nullopt;
    const time_t date = curl_getdate(std::string(value).c_str(), nullptr);
    if (date == -1) return std::nullopt;
    // Both sides fit easily in 64 bits; a date in the past gives a negative wait, clamped later.
    return static_cast<std::int64_t>(date) - nowUtcSeconds;
}

}  // namespace dv
