#pragma once

#include <cstddef>
#include <optional>

#include "game/services/PromoSection.h"

namespace QX {

class AdManager;

// Which promoted game a page or an icon shows.
class PromoPick {
public:
    PromoPick() = delete;

    // A uniformly random entry of SECTION whose image is fetched and whose store link is not
    // this game's own listing; none when no entry is.
    static std::optional<std::size_t> Random(const AdManager& manager, PromoSection section);
};

}  // namespace QX
