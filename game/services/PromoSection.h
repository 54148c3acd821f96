#pragma once

namespace QX {

// The three sections of the cross-promotion feed, each with its own parallel lists on the
// AdManager: the promotion page ("moregames"), the icons ("iconpromo") and the landscape page
// ("landscapepromo").
enum class PromoSection {
    MoreGames,
    Icons,
    Landscape,
};

}  // namespace QX
