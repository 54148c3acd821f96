#pragma once

#include <functional>

#include "platform/device/DependencyStatus.h"

namespace dv::platform {

// The services platform's start-up check that what it needs is present on the device.
class DependencyCheck {
public:
    virtual ~DependencyCheck() = default;

    // Checks (and would repair) the platform's dependencies; DONE gets the status on the main
    // thread in a later frame.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace dv::platform
