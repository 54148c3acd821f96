/*
 * Checks two device services whose answers are steered by settings: the dependency check, which
 * reports through a callback in a later frame, and reachability, which answers at once from a
 * setting or a connection probe. Each case installs its own settings before creating the service,
 * so no answer carries over from the case before.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "platform/device/LocalDependencyCheck.h"
#include "platform/device/LocalReachability.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ReservedPort.h"
#include "tests/support/ScopedSettings.h"

namespace dv::platform {
namespace {

using namespace std::chrono_literals;

using test::ScopedSettings;

TEST(DependencyCheck, ReportsTheStatusTheSettingAsksForInALaterFrame) {
    struct Case {
        const char* setting;
        DependencyStatus status;
    };
    // An empty setting counts as available, but an unknown word counts as UnavailableOther.
    const Case cases[] = {
        {"", DependencyStatus::Available},
        {"available", DependencyStatus::Available},
        {"unavailable", DependencyStatus::UnavailableOther},
        {"missing", DependencyStatus::UnavailableMissing},
        {"update-required", DependencyStatus::UnavailableUpdateRequired},
        {"no-such-word", DependencyStatus::UnavailableOther},
    };
    Engine engine;
    for (const Case& c : cases) {
        ScopedSettings settings(nlohmann::json{{"platform", {{"dependencies", c.setting}}}});
        LocalDependencyCheck check;
        std::optional<DependencyStatus> status;
        // The callback holds a reference to this iteration's status, so the Tick below must
        // deliver it before the locals go out of scope.
        check.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
        EXPECT_FALSE(status) << "never inside the call";
        engine.Tick();
        EXPECT_EQ(status, c.status) << "'" << c.setting << "'";
    }
    EXPECT_EQ(DependencyStatusName(DependencyStatus::UnavailableOther), "UnavailableOther");
    // The number itself is pinned, so reordering the enumerators would fail here.
    EXPECT_EQ(static_cast<int>(DependencyStatus::UnavailableOther), 7);
}

TEST(Reachability, ComesFromTheSettingOrAShortProbe) {
    // Gives the probe one port that accepts connections and one that nothing answers on. Both
    // objects live to the end of the test, so neither port changes hands while the cases run.
    test::LoopbackHttpServer listening;
    listening.Start();
    const test::ReservedPort closed;
    const int closedPort = closed.Port();
    struct Case {
        nlohmann::json network;
        NetworkReachability expected;
    };
    // "auto" probes the given host and port, and without them reports NotReachable. A missing
    // setting or an unknown word counts as online.
    const Case cases[] = {
        {nlohmann::json::object(), NetworkReachability::ReachableViaLocalAreaNetwork},
        {{{"reachability", "online"}}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{{"reachability", "offline"}}, NetworkReachability::NotReachable},
        {{{"reachability", "auto"}, {"probeHost", "127.0.0.1"}, {"probePort", listening.Port()}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {{{"reachability", "auto"}, {"probeHost", "127.0.0.1"}, {"probePort", closedPort}},
         NetworkReachability::NotReachable},
        {{{"reachability", "auto"}}, NetworkReachability::NotReachable},
        {{{"reachability", "sometimes"}}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) {
        ScopedSettings settings(nlohmann::json{{"network", c.network}});
        LocalReachability reachability;
        EXPECT_EQ(reachability.InternetReachability(), c.expected) << c.network.dump();
    }
}

}  // namespace
}  // namespace dv::platform
