#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace QX {

// VALUE held in an int, stopping at the int's ends instead of wrapping: saved counters and
// balances that add up never turn negative by overflow.
constexpr int ClampedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace QX
