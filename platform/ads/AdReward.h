#pragma once

#include <string>

namespace dv::platform {

// What a rewarded advert says it granted; the game ignores both and grants its own reward.
struct AdReward {
    std::string label;  // "coins"
    double amount = 0.0;
};

}  // namespace dv::platform
