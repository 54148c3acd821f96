#pragma once

#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdReward.h"

namespace dv::platform {

// How the local advert network serves one format; every field is a setting
// (ads.<network>.<format>.<field>, see AdNetworkOptions).
struct AdFormatOptions {
    double fill = 1.0;         // share of loads that fill, 0..1
    double loadSeconds = 1.0;  // real seconds from a load request to its answer
    AdError noFill{3, "No fill"};
    double showFailure = 0.0;  // share of shows that fail, 0..1
    AdError showError{1, "The advert could not be displayed"};
    double lengthSeconds = 5.0;         // how long a full-screen advert plays
    double closableAfterSeconds = 5.0;  // when its close button appears (rewarded: before the end)
    double revenue = 0.002;             // paid per impression, in units of CURRENCY
    std::string currency = "USD";
    int precision = 1;  // 0 unknown, 1 estimated, 2 publisher-set, 3 precise
    AdReward reward{"coins", 1.0};
};

}  // namespace dv::platform
