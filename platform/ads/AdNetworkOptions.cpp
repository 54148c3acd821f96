/*
 * Builds a network's options by laying settings over the defaults the structs already hold.
 * FromSettings forms a key prefix for each format, ReadFormat appends the field names, and the
 * typed readers look each key up in the global settings and write through a reference. A missing
 * key keeps the default silently; a value of the wrong type keeps it with a warning.
 */
#include "platform/ads/AdNetworkOptions.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Settings.h"

namespace dv::platform {
namespace {

// FromSettings walks this list, so a format left out would keep its defaults whatever the settings
// say. The order is free, because Format finds the slot by enum value.
constexpr AdFormat kFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                 AdFormat::AppOpen, AdFormat::MRec};

// The value at NAME when it is a number; absent keeps TARGET, another type is logged.
void ReadNumber(const std::string& name, double& target) {
    const nlohmann::json* value = Settings::Global().Find(name);
    if (value == nullptr) return;
    if (value->is_number()) {
        target = value->get<double>();
        return;
    }
    spdlog::warn("Setting {} should be a number, not {}: keeping {}", name, value->dump(), target);
}

// Stricter than ReadNumber: JSON 3.0 is held as a floating-point value, so it is refused here,
// while ReadNumber takes both 3 and 3.0.
void ReadInt(const std::string& name, int& target) {
    const nlohmann::json* value = Settings::Global().Find(name);
    if (value == nullptr) return;
    if (value->is_number_integer()) {
        target = value->get<int>();
        return;
    }
    spdlog::warn("Setting {} should be a whole number, not {}: keeping {}", name, value->dump(),
                 target);
}

void ReadString(const std::string& name, std::string& target) {
    const nlohmann::json* value = Settings::Global().Find(name);
    if (value == nullptr) return;
    if (value->is_string()) {
        target = value->get<std::string>();
        return;
    }
    spdlog::warn("Setting {} should be a text, not {}: keeping '{}'", name, value->dump(), target);
}

void ReadBool(const std::string& name, bool& target) {
    const nlohmann::json* value = Settings::Global().Find(name);
    if (value == nullptr) return;
    if (value->is_boolean()) {
        target = value->get<bool>();
        return;
    }
    spdlog::warn("Setting {} should be true or false, not {}: keeping {}", name, value->dump(),
                 target);
}

void ReadError(const std::string& prefix, AdError& error) {
    ReadInt(prefix + ".code", error.code);
    ReadString(prefix + ".message", error.message);
}

void ReadFormat(const std::string& prefix, AdFormatOptions& format) {
    ReadNumber(prefix + ".fill", format.fill);
    ReadNumber(prefix + ".loadSeconds", format.loadSeconds);
    ReadError(prefix + ".noFill", format.noFill);
    ReadNumber(prefix + ".showFailure", format.showFailure);
    ReadError(prefix + ".showError", format.showError);
    ReadNumber(prefix + ".lengthSeconds", format.lengthSeconds);
    ReadNumber(prefix + ".closableAfterSeconds", format.closableAfterSeconds);
    ReadNumber(prefix + ".revenue", format.revenue);
    ReadString(prefix + ".currency", format.currency);
    ReadInt(prefix + ".precision", format.precision);
    ReadString(prefix + ".reward.label", format.reward.label);
    ReadNumber(prefix + ".reward.amount", format.reward.amount);
}

}  // namespace

AdNetworkOptions AdNetworkOptions::FromSettings(std::string_view network) {
    AdNetworkOptions options;
    options.name = std::string(network);
    for (AdFormat format : kFormats) {
        // For "mobile" and the rewarded format the prefix is "ads.mobile.rewarded", and its fill
        // comes from "ads.mobile.rewarded.fill".
        ReadFormat(fmt::format("ads.{}.{}", network, SettingsName(format)), options.Format(format));
    }
    // This key and the seed's carry no network name, so networks configured here share both
    // values.
    ReadBool("ads.autoClose", options.autoClose);
    const nlohmann::json* seed = Settings::Global().Find("ads.seed");
    // The type is tested before get, which throws on a text. The range is tested in 64 bits before
    // narrowing, so 4294967296 is refused instead of wrapping to 0.
    if (seed != nullptr && seed->is_number_integer() && seed->get<long long>() >= 0 &&
        seed->get<long long>() <= 0xffffffffLL) {
        options.seed = static_cast<std::uint32_t>(seed->get<long long>());
    } else if (seed != nullptr) {
        spdlog::warn("Setting ads.seed should be a whole number of 0 or more, not {}: keeping {}",
                     seed->dump(), options.seed);
    }
    return options;
}

}  // namespace dv::platform
