#pragma once

#include <cstdint>
#include <string>

namespace QX {

// What the mobile ads SDK tells about one paid advert impression.
struct AdPaidValue {
    std::int64_t value = 0;    // millionths of the currency unit: 250000 is 0.25
    std::string currencyCode;  // "USD", "EUR"
};

}  // namespace QX
