#pragma once

#include <string>

namespace QX {

// The privacy-policy page, which the menu's and the level's privacy buttons open: the setting
// privacy.url.
class PrivacyPage {
public:
    PrivacyPage() = delete;

    // The setting privacy.url ("https://dustvale.example/privacy"); empty when it is not set.
    static std::string Address();
    // Opens it in the browser; false (logged) when it is not set or did not open.
    static bool Open();
};

}  // namespace QX
