#pragma once

#include <chrono>
#include <string>

namespace dv::platform {

// How reachability is decided on this machine.
struct ReachabilityOptions {
    // "online" (the default), "offline", or "auto": probe PROBEHOST:PROBEPORT.
    std::string mode = "online";
    std::string probeHost;
    int probePort = 443;
    std::chrono::milliseconds probeTimeout{500};

    // From the settings: network.reachability, network.probeHost, network.probePort,
    // network.probeTimeoutMs.
    static ReachabilityOptions FromSettings();
};

}  // namespace dv::platform
