/*
 * Reads the system clock and converts between seconds since 1970 and text, in UTC throughout. Now
 * is derived from NowMilliseconds, so both have millisecond resolution. Parse tries plain seconds
 * first and an ISO date second, and answers nothing when neither form covers the whole text.
 */
#include "platform/analytics/UtcClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace dv::platform {

double UtcClock::Now() {
    return static_cast<double>(NowMilliseconds()) / 1000.0;
}

std::int64_t UtcClock::NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string UtcClock::Format(double seconds) {
    // Rounding to whole milliseconds comes before the split, so a fraction such as .9996 carries
    // into the next second instead of printing as 1000 ms.
    const auto totalMs = static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    std::int64_t wholeSeconds = totalMs / 1000;
    std::int64_t ms = totalMs % 1000;
    // Division truncates toward zero, so times before 1970 leave a negative remainder: -0.25 s
    // gives 0 s and -250 ms, turned here into -1 s and 750 ms, which prints as 23:59:59.750.
    if (ms < 0) {
        ms += 1000;
        --wholeSeconds;
    }
    const auto asTime = static_cast<std::time_t>(wholeSeconds);
    std::tm utc{};
    gmtime_r(&asTime, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms));
    return text;
}

std::optional<double> UtcClock::Parse(std::string_view text) {
    // Digits alone are always seconds: "2024" means 2024 s after 1970, not a year.
    if (auto seconds = ParseSeconds(text)) return seconds;
    return ParseIsoDate(text);
}

// Accepts only digits and at most one dot, so signs, exponents and spaces are refused and a date's
// dashes send it on to ParseIsoDate.
std::optional<double> UtcClock::ParseSeconds(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool seenDot = false;
    for (const char c : text) {
        if (c == '.' && !seenDot) {
            seenDot = true;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::optional<double> UtcClock::ParseIsoDate(std::string_view text) {
    std::string copy(text);
    if (!copy.empty() && (copy.back() == 'Z' || copy.back() == 'z')) copy.pop_back();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0.0;
    char separator = 'T';
    int consumed = 0;
    // Each %n stores how far the scan got and is not counted in the result. "2024-05-01" gives 3
    // fields and 10 characters, "2024-05-01T12:00" gives 6 and 16, and seconds make it 7 fields.
    const int fields =
        std::sscanf(copy.c_str(), "%4d-%2d-%2d%n%c%2d:%2d%n:%lf%n", &year, &month, &day, &consumed,
                    &separator, &hour, &minute, &consumed, &second, &consumed);
    const bool dateOnly = fields == 3;
    const bool withTime = fields >= 6 && (separator == 'T' || separator == 't' || separator == ' ');
    // The length check refuses leftovers: "2024-05-01T12:00:" scans 6 fields but stops at 16 of 17
    // characters.
    if ((!dateOnly && !withTime) || consumed != static_cast<int>(copy.size())) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second < 0.0 || second >= 61.0)
        return std::nullopt;
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    // timegm reads the fields as UTC, where mktime would apply the local time zone. The seconds
    // are added afterwards because tm holds no fraction.
    return static_cast<double>(timegm(&utc)) + second;
}

}  // namespace dv::platform
