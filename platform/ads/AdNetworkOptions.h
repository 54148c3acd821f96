#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ads/AdFormat.h"
#include "platform/ads/AdFormatOptions.h"

namespace dv::platform {

// How one local advert network ("mediation" or "mobile") serves its formats.
struct AdNetworkOptions {
    std::string name = "mediation";            // also the network name its adverts report
    std::array<AdFormatOptions, 5> formats{};  // by AdFormat
    // A full-screen advert closes itself when it has played (runs without a player: --headless,
    // the bot); otherwise the player closes it.
    bool autoClose = false;
    std::uint32_t seed = 1;  // fills and show failures are drawn from it

    AdFormatOptions& Format(AdFormat format) { return formats[static_cast<int>(format)]; }
    const AdFormatOptions& Format(AdFormat format) const {
        return formats[static_cast<int>(format)];
    }

    // The settings ads.<NETWORK>.<format>.<field> over the defaults, plus ads.autoClose and
    // ads.seed; a value of the wrong type is logged and the default kept.
    static AdNetworkOptions FromSettings(std::string_view network);
};

}  // namespace dv::platform
