#pragma once

#include <cstdint>
#include <string>

namespace dv::platform {

// What the mobile ads SDK tells about one paid advert impression.
struct AdPaidValue {
    std::int64_t value = 0;    // millionths of the currency unit: 250000 is 0.25
    std::string currencyCode;  // "USD", "EUR"
    // How sure the network is of the value: 0 unknown, 1 estimated, 2 publisher-set, 3 precise.
    int precision = 0;
};

}  // namespace dv::platform
