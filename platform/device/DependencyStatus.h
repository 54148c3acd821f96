#pragma once

#include <string_view>

namespace dv::platform {

// The outcome of the services platform's dependency check. The numbers are the platform's.
enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// "Available", "UnavailableOther", ...: the enumerator's own name, for logs.
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace dv::platform
