/*
 * Answers the dependency check from one configured word instead of inspecting the device. The word
 * is taken at construction, mapped to a status through a table when a check is requested, and
 * delivered through the main-thread queue. A later change of the setting does not reach an
 * existing object.
 */
#include "platform/device/LocalDependencyCheck.h"

#include <spdlog/spdlog.h>

#include <array>
#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Settings.h"

namespace dv::platform {

namespace {
// Matching is exact and case-sensitive, and the empty word stands for an unset setting. The array
// size must follow the list: a larger one would add entries that are empty and Available.
constexpr std::array<std::pair<std::string_view, DependencyStatus>, 9> kWords = {{
    {"", DependencyStatus::Available},
    {"available", DependencyStatus::Available},
    {"unavailable", DependencyStatus::UnavailableOther},
    {"disabled", DependencyStatus::UnavailableDisabled},
    {"invalid", DependencyStatus::UnavailableInvalid},
    {"missing", DependencyStatus::UnavailableMissing},
    {"permission", DependencyStatus::UnavailablePermission},
    {"update-required", DependencyStatus::UnavailableUpdateRequired},
    {"updating", DependencyStatus::UnavailableUpdating},
}};
}  // namespace

LocalDependencyCheck::LocalDependencyCheck(std::string dependenciesSetting)
    : setting(std::move(dependenciesSetting)) {}

LocalDependencyCheck::~LocalDependencyCheck() = default;

std::string LocalDependencyCheck::DependenciesSetting() {
    return Settings::Global().GetString("platform.dependencies");
}

DependencyStatus LocalDependencyCheck::StatusFor(std::string_view word) {
    for (const auto& [name, status] : kWords) {
        if (name == word) return status;
    }
    spdlog::warn("platform.dependencies '{}' is not a known status; reporting UnavailableOther",
                 word);
    return DependencyStatus::UnavailableOther;
}

void LocalDependencyCheck::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = StatusFor(setting);
    // The weak pointer expires with this object, so a check still queued at that point drops its
    // answer instead of calling DONE. The status is captured by value, so the queued task needs no
    // member.
    std::weak_ptr<const bool> check = alive;
    // Nothing to look at on this machine, but the answer still comes in a later frame, as the
    // real check's does.
    MainThreadQueue::Post([check, status, done = std::move(done)] {
        if (check.lock() && done) done(status);
    });
}

}  // namespace dv::platform
