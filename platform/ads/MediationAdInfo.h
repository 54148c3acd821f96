#pragma once

#include <string>

namespace dv::platform {

// What the ad mediation SDK tells about one shown advert when it is paid for.
struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;     // "INTER", "REWARDED", "BANNER", "APPOPEN"
    std::string networkName;  // the network that served it
    double revenue = 0.0;     // US dollars

    // "[MediationAdInfo adUnitIdentifier: ..., adFormat: ..., networkName: ..., revenue: ...]"
    std::string ToString() const;
};

}  // namespace dv::platform
