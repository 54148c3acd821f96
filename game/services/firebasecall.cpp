/*
 * Starts the analytics and remote configuration services and copies the remote tuning values into
 * GlobalConstant. The chain runs from Awake through the dependency check, the defaults, the fetch
 * and the activation to GetRemoteData, each asynchronous step starting the next from its callback.
 * A failed dependency check or fetch, or no remote configuration service, ends it with
 * GlobalConstant left as it was. The callbacks hold a dv::Ref to this object and test it before
 * use, since the object may be gone by the time they run.
 */
#include "game/services/firebasecall.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/LogSafe.h"
#include "engine/core/SceneManager.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameServices.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/UtcClock.h"
#include "platform/device/DependencyCheck.h"
#include "platform/device/Reachability.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace QX {

using dv::platform::ConfigValue;
using dv::platform::RemoteConfigService;

dv::Ref<firebasecall> firebasecall::Instance;

namespace {

// How the dependency error names the platform whose dependencies were checked.
constexpr std::string_view kPlatformName = "analytics platform";

// The remote text as a whole number that fits the game's 32-bit field ("4", "-2", "7.0").
std::optional<int> WholeNumber(const std::string& text) {
    long long whole = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, whole);
    // The whole text must be consumed, so "7.0" stops at the point and is tried again as a
    // decimal, while "4x" fails both ways.
    if (error != std::errc() || stop != end) {
        double decimal = 0.0;
        const auto [decimalStop, decimalError] = std::from_chars(text.data(), end, decimal);
        // 7.5 fails the truncation test. The bound of 4294967296 keeps the cast to long long in
        // range; the 32-bit limit itself is checked below, where 3000000000 is turned away.
        if (decimalError != std::errc() || decimalStop != end || !std::isfinite(decimal) ||
            std::trunc(decimal) != decimal || std::abs(decimal) > 4294967296.0)
            return std::nullopt;
        whole = static_cast<long long>(decimal);
    }
    if (!std::in_range<int>(whole)) return std::nullopt;
    return static_cast<int>(whole);
}

// The remote value as a switch: the service's own true words, or one of their opposites.
std::optional<bool> Switch(const ConfigValue& value) {
    // Only a true answer settles it here: a false one may mean an off word or text that is no
    // switch at all, and the list below tells the two apart.
    if (value.AsBool()) return true;
    static constexpr std::array<std::string_view, 6> kOff = {"0", "false", "f", "no", "n", "off"};
    std::string text = value.AsString();
    // Lower case lets Off and FALSE match the list. The unsigned char parameter matters because
    // tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(kOff.begin(), kOff.end(), text) != kOff.end()) return false;
    return std::nullopt;
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

// A value of the wrong type (or too large for the game) would silently turn into 0 or false;
// the switch keeps what it had instead.
void ReadWhole(const RemoteConfigService& remote, std::string_view key, int& field) {
    const ConfigValue value = remote.GetValue(key);
    // The value is taken as text and parsed here, so an unusable one can be told from a real 0.
    if (const std::optional<int> number = WholeNumber(value.AsString())) {
        field = *number;
    } else {
        spdlog::warn("Remote value {} = \"{}\" is not a 32-bit whole number; {} stays", key,
                     dv::LogSafe(value.AsString()), field);
    }
}

void ReadSwitch(const RemoteConfigService& remote, std::string_view key, bool& field) {
    const ConfigValue value = remote.GetValue(key);
    if (const std::optional<bool> on = Switch(value)) {
        field = *on;
    } else {
        spdlog::warn("Remote value {} = \"{}\" is not true or false; {} stays", key,
                     dv::LogSafe(value.AsString()), BoolText(field));
    }
}

}  // namespace

void firebasecall::Awake() {
    dv::Engine::Current().Scenes().DontDestroyOnLoad(GetGameObject());
    // The chain runs once per run: a later copy (another scene's) leaves it to the first.
    if (Instance) {
        spdlog::debug("firebasecall on '{}': the services are already started",
                      GetGameObject().Name());
        return;
    }
    // Set before the chain starts, so a copy that wakes while the dependency check is still
    // pending finds it and leaves.
    Instance = this;
    OnServices();
}

void firebasecall::OnServices() {
    dv::platform::DependencyCheck* check = GameServices::Current().dependencies;
    if (check == nullptr) {
        spdlog::error("Could not resolve all {} dependencies: there is no dependency check",
                      kPlatformName);
        return;
    }
    const dv::Ref<firebasecall> self(this);
    check->CheckAndFixDependenciesAsync([self](dv::platform::DependencyStatus status) {
        if (self) self->OnDependencies(status);
    });
}

void firebasecall::OnDependencies(dv::platform::DependencyStatus status) {
    dependencyStatus = status;
    if (status == dv::platform::DependencyStatus::Available) {
        InitializeServices();
        return;
    }
    spdlog::error("Could not resolve all {} dependencies: {}", kPlatformName,
                  dv::platform::DependencyStatusName(status));
}

// Analytics and remote configuration are each optional: without the one, the other is still set
// up. Collection is switched on before the first property and event are sent.
void firebasecall::InitializeServices() {
    const GameServices& services = GameServices::Current();
    dv::platform::AnalyticsService* analytics = services.analytics;
    spdlog::info("Enabling data collection.");
    if (analytics != nullptr) analytics->SetAnalyticsCollectionEnabled(true);
    spdlog::info("Set user properties.");
    if (analytics != nullptr) {
        analytics->SetUserProperty(dv::platform::AnalyticsService::kUserPropertySignUpMethod,
                                   "Google");
    }
    // Says that the dependency check passed and setup was reached; it is set even when there is no
    // analytics service.
    firebaseInitialized = true;
    if (analytics != nullptr) analytics->LogEvent(dv::platform::AnalyticsService::kEventLevelStart);

    if (services.remoteConfig != nullptr) {
        // The keys must match those in GetRemoteData letter for letter, isMuzzlePartticleOn
        // included, or a value is read for which no default was given. The defaults come from the
        // k constants, not from the fields that GetRemoteData overwrites.
        const dv::platform::ConfigDefaults defaults = {
            {"reviewAfterLevel", static_cast<long long>(GlobalConstant::kReviewAfterLevel)},
            {"startingWeapon", static_cast<long long>(GlobalConstant::kStartingWeapon)},
            {"interAdAfterLevel", static_cast<long long>(GlobalConstant::kInterAdAfterLevel)},
            {"isAppOpen", GlobalConstant::kIsAppOpen},
            {"isMuzzlePartticleOn", GlobalConstant::kIsMuzzlePartticleOn}};
        const dv::Ref<firebasecall> self(this);
        // The fetch starts from the callback, once the defaults are set, so this chain reads no
        // remote value before them.
        services.remoteConfig->SetDefaultsAsync(defaults, [self] {
            if (self) self->FetchDataAsync();
        });
    } else {
        spdlog::warn("No remote configuration service: the tuning switches keep their defaults");
    }
    // Reported at once, without waiting for the defaults.
    CheckInterNet();
}

void firebasecall::FetchDataAsync() {
    RemoteConfigService* remote = GameServices::Current().remoteConfig;
    if (remote == nullptr) return;
    spdlog::info("Fetching data...");
    const dv::Ref<firebasecall> self(this);
    // A cache expiration of zero: every start asks the service for fresh values.
    remote->FetchAsync(0.0, [self](dv::platform::TaskStatus status) {
        if (self) self->FetchComplete(status);
    });
}

// The task status only picks the log line; what happens next depends on the service's own last
// fetch status. Success alone goes on to activation. The other cases log at most a line and start
// no retry, so the game keeps the values it has.
void firebasecall::FetchComplete(dv::platform::TaskStatus fetchTask) {
    using dv::platform::FetchFailureReason;
    using dv::platform::LastFetchStatus;
    spdlog::info(fetchTask == dv::platform::TaskStatus::Faulted ? "Fetch encountered an error."
                                                                : "Fetch completed successfully!");
    RemoteConfigService* remote = GameServices::Current().remoteConfig;
    if (remote == nullptr) return;
    const dv::platform::RemoteConfigInfo info = remote->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            const dv::Ref<firebasecall> self(this);
            // The callback's bool is ignored: OnActivated reads the values whichever it is.
            remote->ActivateAsync([self](bool) {
                if (self) self->OnActivated();
            });
            break;
        }
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                spdlog::info("Fetch throttled until {}",
                             dv::platform::UtcClock::Format(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                spdlog::info("Fetch failed for unknown reason");
            }
            break;
        case LastFetchStatus::Pending:
            spdlog::info("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::NoFetchYet:
            break;
    }
}

void firebasecall::OnActivated() {
    RemoteConfigService* remote = GameServices::Current().remoteConfig;
    if (remote == nullptr) return;
    spdlog::info("Remote data loaded and ready (last fetch time {}).",
                 dv::platform::UtcClock::Format(remote->Info().fetchTime));
    GetRemoteData();
}

void firebasecall::GetRemoteData() {
    const RemoteConfigService* remote = GameServices::Current().remoteConfig;
    if (remote == nullptr) return;
    // Each value stands alone: one that cannot be read leaves its own field unchanged and the rest
    // are still taken. A remote "12" for reviewAfterLevel gives 12, while "abc" logs a warning and
    // keeps the old number.
    ReadWhole(*remote, "reviewAfterLevel", GlobalConstant::reviewAfterLevel);
    ReadWhole(*remote, "interAdAfterLevel", GlobalConstant::interAdAfterLevel);
    ReadSwitch(*remote, "isAppOpen", GlobalConstant::isAppOpen);
    ReadWhole(*remote, "startingWeapon", GlobalConstant::startingWeapon);
    ReadSwitch(*remote, "isMuzzlePartticleOn", GlobalConstant::isMuzzlePartticleOn);
    // Any warning about a value comes first, so the six lines of the values stay together.
    spdlog::info("Current Data:");
    // Value first, then name, with no space: a startingWeapon of 4 logs as 4startingWeapon.
    spdlog::info("{}startingWeapon", GlobalConstant::startingWeapon);
    spdlog::info("{}reviewAfterLevel", GlobalConstant::reviewAfterLevel);
    spdlog::info("{}isMuzzlePartticleOn", BoolText(GlobalConstant::isMuzzlePartticleOn));
    spdlog::info("{}interAdAfterLevel", GlobalConstant::interAdAfterLevel);
    spdlog::info("{}isAppOpen", BoolText(GlobalConstant::isAppOpen));
}

void firebasecall::CheckInterNet() {
    dv::platform::Reachability* reachability = GameServices::Current().reachability;
    // A missing reachability service counts as no connection.
    const bool reachable =
        reachability != nullptr &&
        reachability->InternetReachability() != dv::platform::NetworkReachability::NotReachable;
    const std::string_view text = reachable ? "Internet_Available" : "Internet_Notavailable";
    // The report is not held back for later: an AnalyticsManager that appears after this call does
    // not receive it.
    if (!AnalyticsManager::instance) {
        spdlog::warn("No AnalyticsManager: {} is not reported", text);
        return;
    }
    AnalyticsManager::instance->FB_CustomOtherEvent(text);
    AnalyticsManager::instance->GA_CustomOtherEvent(text);
}

}  // namespace QX
