#pragma once

#include <string_view>

namespace dv::platform {

// Where an ad-revenue record comes from, spelled as the attribution SDK spells its sources.
struct AdRevenueSource {
    static constexpr std::string_view kMediation = "ad_mediation_sdk";
    static constexpr std::string_view kMobileAds = "mobile_ads_sdk";
};

}  // namespace dv::platform
