#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/device/DependencyCheck.h"

namespace dv::platform {

// On this machine the dependencies are always there, unless the setting platform.dependencies
// says otherwise, so the game's failure path can be run: "available" (or unset), "unavailable"
// (UnavailableOther), "disabled", "invalid", "missing", "permission", "update-required",
// "updating". An unknown word counts as UnavailableOther, with a warning.
class LocalDependencyCheck : public DependencyCheck {
public:
    // SETTING: the value of platform.dependencies.
    explicit LocalDependencyCheck(std::string setting = DependenciesSetting());
    ~LocalDependencyCheck() override;
    LocalDependencyCheck(const LocalDependencyCheck&) = delete;
    LocalDependencyCheck& operator=(const LocalDependencyCheck&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;

    // The status the setting's word stands for.
    static DependencyStatus StatusFor(std::string_view setting);
    static std::string DependenciesSetting();

private:
    std::string setting;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace dv::platform
