#pragma once

namespace dv::platform {

// How the last fetch of the remote configuration ended.
enum class LastFetchStatus : int {
    Success = 0,
    Failure = 1,     // see FetchFailureReason
    Pending = 2,     // a fetch is still under way
    NoFetchYet = 3,  // nothing was fetched in this run
};

}  // namespace dv::platform
