#pragma once

namespace dv::platform {

// Where a remote-configuration value came from.
enum class ValueSource : int {
    Static = 0,   // the key is unknown: empty text, zero, false
    Default = 1,  // registered with SetDefaultsAsync
    Remote = 2,   // fetched and activated
};

}  // namespace dv::platform
