#pragma once

#include <string>

#include "platform/remoteconfig/FetchFailureReason.h"
#include "platform/remoteconfig/LastFetchStatus.h"

namespace dv::platform {

// The state of the remote configuration's fetches.
struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::string failureDetail;      // why the last fetch failed, in words; empty otherwise
    double throttledEndTime = 0.0;  // UTC seconds until which fetches are refused; 0 if none
    double fetchTime = 0.0;         // UTC seconds of the last successful fetch; 0 before one
};

}  // namespace dv::platform
