#pragma once

#include <string>

namespace QX {

// The store's page of this game, which the rate buttons open: the settings store.url and app.id.
class StorePage {
public:
    StorePage() = delete;

    // store.url + "/store/apps/details?id=" + app.id; empty when store.url is not set.
    static std::string DetailsAddress();
    // Opens it in the browser; false (logged) when it is not set or did not open.
    static bool Open();
};

}  // namespace QX
