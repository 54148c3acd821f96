#pragma once

#include <functional>
#include <string_view>

#include "platform/remoteconfig/ConfigDefaults.h"
#include "platform/remoteconfig/ConfigValue.h"
#include "platform/remoteconfig/RemoteConfigInfo.h"
#include "platform/remoteconfig/TaskStatus.h"

namespace dv::platform {

// The remote configuration service: defaults, fetch, activate, read. Call it from the main
// thread; every asynchronous step continues there in a later frame, never inside the call.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Registers DEFAULTS (replacing earlier ones); DONE runs once they apply.
    virtual void SetDefaultsAsync(const ConfigDefaults& defaults, std::function<void()> done) = 0;
    // Fetches the remote values unless a successful fetch is younger than CACHEEXPIRATION
    // seconds (0: always ask). DONE gets Completed or Faulted; Info() then says why.
    virtual void FetchAsync(double cacheExpirationSeconds,
                            std::function<void(TaskStatus)> done) = 0;
    // Makes the last fetched values the active ones; DONE gets true when that changed them,
    // false when there was nothing new to activate.
    virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
    virtual RemoteConfigInfo Info() const = 0;
    // The active value of KEY, else its default, else the static empty value.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace dv::platform
