#pragma once

namespace dv::platform {

// Whether the internet can be reached, and how, as the device reports it.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

}  // namespace dv::platform
