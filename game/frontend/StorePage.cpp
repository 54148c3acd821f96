/*
 * Builds the address of the game's store page from the settings and opens it, with an empty
 * address telling Open to give up.
 */
#include "game/frontend/StorePage.h"

#include <spdlog/spdlog.h>

#include "engine/core/Settings.h"
#include "engine/device/UrlOpener.h"

namespace QX {

std::string StorePage::DetailsAddress() {
    const dv::Settings& settings = dv::Settings::Global();
    // Trailing slashes are trimmed below, so a value ending in "//" still joins the path with one
    // slash.
    std::string store = settings.GetString("store.url");
    if (store.empty()) return {};
    while (!store.empty() && store.back() == '/') store.pop_back();
    return store + "/store/apps/details?id=" + settings.GetString("app.id");
}

bool StorePage::Open() {
    const std::string address = DetailsAddress();
    if (address.empty()) {
        spdlog::warn("The store page cannot open: store.url is not set");
        return false;
    }
    return dv::UrlOpener::Open(address);
}

}  // namespace QX
