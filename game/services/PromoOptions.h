#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/render/ImageLimits.h"
#include "game/services/ChannelName.h"

namespace QX {

// The settings of the cross-promotion layer (the promo block of the settings).
struct PromoOptions {
    // The channel named by promo.channel ("ChannelTwo" or 1), when it names one.
    std::optional<ChannelName> channel;
    // The game's own store package id: promo.packageId, else app.id ("com.dustvale.game").
    std::string packageId;
    std::chrono::milliseconds timeout{10000};  // per download
    std::size_t maxFeedBytes = 256 * 1024;
    std::size_t maxImageBytes = 2 * 1024 * 1024;
    int maxImageWidth = 2048;   // pixels
    int maxImageHeight = 2048;  // pixels

    static PromoOptions FromSettings();
    // The size limits of a downloaded promotion image.
    dv::ImageLimits ImageLimits() const;
    // The setting promo.feeds.<CHANNEL> ("https://promo.example/feed.xml"); empty when unset.
    static std::string FeedAddress(ChannelName channel);
    // The settings name of CHANNEL ("ChannelOne").
    static const char* Name(ChannelName channel);
};

}  // namespace QX
