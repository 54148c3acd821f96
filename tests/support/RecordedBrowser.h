#pragma once

#include <string>
#include <vector>

#include "engine/device/UrlOpener.h"

namespace dv::test {

// For as long as it lives, the web addresses the game opens are recorded instead of starting a
// browser.
class RecordedBrowser {
public:
    RecordedBrowser() {
        UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RecordedBrowser() { UrlOpener::SetLauncher({}); }
    RecordedBrowser(const RecordedBrowser&) = delete;
    RecordedBrowser& operator=(const RecordedBrowser&) = delete;

    std::vector<std::string> opened;
};

}  // namespace dv::test
