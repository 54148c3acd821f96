#pragma once

#include "platform/device/Reachability.h"
#include "platform/device/ReachabilityOptions.h"

namespace dv::platform {

// Reachability from the settings: "online" reports a local-area network, "offline" nothing,
// "auto" a local-area network when a TCP connection to the probe host opens within its
// time-out (and nothing when no probe host is set). An unknown mode counts as "online".
class LocalReachability : public Reachability {
public:
    explicit LocalReachability(ReachabilityOptions options = ReachabilityOptions::FromSettings());

    NetworkReachability InternetReachability() override;

private:
    NetworkReachability Probe() const;

    ReachabilityOptions options;
};

}  // namespace dv::platform
