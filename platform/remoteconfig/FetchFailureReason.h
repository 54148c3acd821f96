#pragma once

namespace dv::platform {

// Why the last fetch failed.
enum class FetchFailureReason : int {
    Invalid = 0,    // no failure to report
    Throttled = 1,  // the service asked us to wait: see RemoteConfigInfo::throttledEndTime
    Error = 2,      // unreachable, timed out, an error status, or an answer that is not a config
};

}  // namespace dv::platform
