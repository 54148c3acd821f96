/*
 * Decides reachability from the configured mode, and only "auto" goes on to Probe for a real
 * connection attempt. Nothing is cached: each query decides again, so in "auto" mode it can wait
 * for another probe and in an unknown mode it warns again. The carrier network is never reported.
 */
#include "platform/device/LocalReachability.h"

#include <spdlog/spdlog.h>

#include "engine/net/ConnectionProbe.h"

namespace dv::platform {

LocalReachability::LocalReachability(ReachabilityOptions reachabilityOptions)
    : options(std::move(reachabilityOptions)) {}

NetworkReachability LocalReachability::InternetReachability() {
    if (options.mode == "offline") return NetworkReachability::NotReachable;
    if (options.mode == "auto") return Probe();
    // Reached by "online" and by unknown modes; both get the result below, the unknown one after a
    // warning.
    if (options.mode != "online")
        spdlog::warn("network.reachability '{}' is not online, offline or auto; taken as online",
                     options.mode);
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

NetworkReachability LocalReachability::Probe() const {
    // Without a host there is nothing to connect to, so the answer is offline, unlike an unknown
    // mode, which counts as online.
    if (options.probeHost.empty()) {
        spdlog::warn("network.reachability is auto but network.probeHost is not set; offline");
        return NetworkReachability::NotReachable;
    }
    const bool reached =
        ConnectionProbe::CanConnect(options.probeHost, options.probePort, options.probeTimeout);
    spdlog::info("Reachability probe of {}:{}: {}", options.probeHost, options.probePort,
                 reached ? "reached" : "not reached");
    return reached ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

}  // namespace dv::platform
