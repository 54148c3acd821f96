/*
 * Reads the page address from the settings at each call and hands it to the browser opener,
 * refusing an empty one with a warning.
 */
#include "game/frontend/PrivacyPage.h"

#include <spdlog/spdlog.h>

#include "engine/core/Settings.h"
#include "engine/device/UrlOpener.h"

namespace QX {

std::string PrivacyPage::Address() {
    return dv::Settings::Global().GetString("privacy.url");
}

bool PrivacyPage::Open() {
    const std::string address = Address();
    if (address.empty()) {
        spdlog::warn("The privacy policy cannot open: privacy.url is not set");
        return false;
    }
    return dv::UrlOpener::Open(address);
}

}  // namespace QX
