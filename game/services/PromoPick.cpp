/*
 * Draws a random entry by first collecting the indices of those fit to show, so one draw is enough
 * and no unfit entry has to be redrawn.
 */
#include "game/services/PromoPick.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/services/AdManager.h"

namespace QX {

std::optional<std::size_t> PromoPick::Random(const AdManager& manager, PromoSection section) {
    const std::vector<std::string>& images = manager.Images(section);
    const std::vector<std::string>& links = manager.StoreLinks(section);
    std::vector<std::size_t> showable;
    for (std::size_t i = 0; i < images.size() && i < links.size(); ++i) {
        if (!images[i].empty() && !AdManager::IsOwnListing(links[i])) showable.push_back(i);
    }
    if (showable.empty()) return std::nullopt;
    const int pick = dv::Random::Range(0, static_cast<int>(showable.size()));
    // The draw is a position in showable: with entries 0 and 3 showable, a draw of 1 returns 3.
    return showable[static_cast<std::size_t>(pick)];
}

}  // namespace QX
