#pragma once

#include <string>

namespace dv::platform {

// Why an advert did not load or show, as the network reports it.
struct AdError {
    int code = 0;         // the network's own code: 3 "no fill", 2 "network error"
    std::string message;  // "No fill", "Network error"
};

}  // namespace dv::platform
