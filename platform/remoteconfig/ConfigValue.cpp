/*
 * Converts configuration text to numbers and flags at each read. The number conversions accept a
 * value only when the whole text is consumed, so "4 levels" gives 0 and not 4. AsLong and AsDouble
 * share ParseDouble, and AsBool compares a lowercased copy with a fixed list.
 */
#include "platform/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace dv::platform {

namespace {

std::optional<double> ParseDouble(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", which the finite test refuses.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Lowered(const std::string& text) {
    std::string lowered = text;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

ConfigValue::ConfigValue(std::string valueText, ValueSource valueSource)
    : text(std::move(valueText)), source(valueSource) {}

long long ConfigValue::AsLong() const {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Whole numbers are read directly to stay exact: 9007199254740993 would lose its last digit as
    // a double. Text such as "4.7" or "1e3" stops early and goes through ParseDouble, giving 4 and
    // 1000.
    if (error == std::errc() && stop == end) return value;
    const auto decimal = ParseDouble(text);
    // 2^63 as a double: anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // Tested before the cast, since converting an out-of-range double to an integer is undefined:
    // "9223372036854775808" gives 0.
    if (!decimal || std::abs(*decimal) >= kLimit) return 0;
    return static_cast<long long>(std::trunc(*decimal));
}

double ConfigValue::AsDouble() const {
    return ParseDouble(text).value_or(0.0);
}

bool ConfigValue::AsBool() const {
    static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    const std::string lowered = Lowered(text);
    return std::find(kTrue.begin(), kTrue.end(), lowered) != kTrue.end();
}

}  // namespace dv::platform
