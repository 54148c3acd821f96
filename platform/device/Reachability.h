#pragma once

#include "platform/device/NetworkReachability.h"

namespace dv::platform {

// The device's view of internet access.
class Reachability {
public:
    virtual ~Reachability() = default;

    // May block briefly (a probe of a few hundred ms); call it once where it matters.
    virtual NetworkReachability InternetReachability() = 0;
};

}  // namespace dv::platform
