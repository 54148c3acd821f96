#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace QX {

// How a store pack is paid for, as Pack::PriceID holds it. 2 is not used by any pack.
enum class PriceType {
    Cash = 0,
    Gold = 1,
    Ad = 3,  // Pack::Price rewarded videos
};

constexpr auto EnumNames(PriceType) {
    using N = dv::EnumName<PriceType>;
    return std::array{N{PriceType::Cash, "Cash"}, N{PriceType::Gold, "Gold"},
                      N{PriceType::Ad, "Ad"}};
}

}  // namespace QX
