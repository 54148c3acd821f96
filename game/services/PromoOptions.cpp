/*
 * Builds the promotion layer's options from the global settings. FromSettings starts from the
 * member defaults and replaces a value only when the setting is usable, so a caller gets a
 * complete set even with no promo settings at all. Each call reads the settings again; nothing is
 * cached here.
 */
#include "game/services/PromoOptions.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/Settings.h"

namespace QX {

namespace {

constexpr std::string_view kDefaultPackageId = "com.dustvale.game";

std::optional<ChannelName> ChannelFrom(const nlohmann::json& value) {
    // A setting matches by exact, case-sensitive name or by the enumerator's integer value; a 1
    // written as text or as 1.0 matches neither way.
    for (const auto& entry : EnumNames(ChannelName{})) {
        if (value.is_string() && value.get<std::string>() == entry.name) return entry.value;
        if (value.is_number_integer() && value.get<long long>() == static_cast<int>(entry.value))
            return entry.value;
    }
    return std::nullopt;
}

// A positive whole setting, else FALLBACK.
template <class T>
T PositiveSetting(std::string_view name, T fallback) {
    const long long value = dv::Settings::Global().GetInt(name, 0);
    return value > 0 ? static_cast<T>(value) : fallback;
}

}  // namespace

PromoOptions PromoOptions::FromSettings() {
    const dv::Settings& settings = dv::Settings::Global();
    PromoOptions options;
    if (const nlohmann::json* channel = settings.Find("promo.channel")) {
        options.channel = ChannelFrom(*channel);
    }
    options.packageId =
        settings.GetString("promo.packageId", settings.GetString("app.id", kDefaultPackageId));
    const double seconds = settings.GetFloat("promo.timeoutSeconds", 0.0);
    // Fractions of a second survive: 2.5 becomes 2500 ms. Zero, a negative number or no setting
    // keeps the default.
    if (seconds > 0.0) options.timeout = std::chrono::milliseconds(std::llround(seconds * 1000.0));
    options.maxFeedBytes = PositiveSetting("promo.maxFeedBytes", options.maxFeedBytes);
    options.maxImageBytes = PositiveSetting("promo.maxImageBytes", options.maxImageBytes);
    options.maxImageWidth = PositiveSetting("promo.maxImageWidth", options.maxImageWidth);
    options.maxImageHeight = PositiveSetting("promo.maxImageHeight", options.maxImageHeight);
    return options;
}

dv::ImageLimits PromoOptions::ImageLimits() const {
    dv::ImageLimits limits;
    limits.maxBytes = maxImageBytes;
    limits.maxWidth = maxImageWidth;
    limits.maxHeight = maxImageHeight;
    // The product is formed in 64 bits, since two large int settings would overflow an int; the
    // defaults give 2048 * 2048 = 4194304 pixels.
    limits.maxPixels = std::int64_t{maxImageWidth} * maxImageHeight;
    return limits;
}

std::string PromoOptions::FeedAddress(ChannelName channel) {
    return dv::Settings::Global().GetString(std::string("promo.feeds.") + Name(channel));
}

const char* PromoOptions::Name(ChannelName channel) {
    for (const auto& entry : EnumNames(ChannelName{})) {
        if (entry.value == channel) return entry.name.data();
    }
    return "?";
}

}  // namespace QX
