#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/ads/AdNetworkOptions.h"
#include "platform/ads/FullScreenAd.h"

namespace dv::platform {

class LocalAdScreen;
class LocalAdTicker;

// The local advert network behind both local SDKs: what it serves (its options), a seeded draw
// of fills and show failures, the main-loop delivery of every event and the full-screen advert.
// Time is the engine's unscaled time, so a headless run (fixed frame step) repeats exactly;
// the game's pause does not stop it. Main thread only; needs a running engine.
class LocalAdNetwork {
public:
    explicit LocalAdNetwork(AdNetworkOptions options);
    ~LocalAdNetwork();
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    const AdNetworkOptions& Options() const { return options; }
    const AdFormatOptions& Format(AdFormat format) const { return options.Format(format); }

    // Runs ACTION on the main loop in a later frame, once DELAYSECONDS of real time (a load's
    // 1 s) have passed; actions due together run in the order they were posted.
    void Post(std::function<void()> action, double delaySeconds = 0.0);
    // Whether a load of FORMAT fills, and whether a show of it fails, by a seeded draw.
    bool DrawFill(AdFormat format);
    bool DrawShowFailure(AdFormat format);

    // Puts AD on the screen over everything; false while a full-screen advert of any local
    // network is showing (AD is then dropped).
    bool OpenFullScreen(FullScreenAd ad);
    // The full-screen advert of this network, while it shows; else nullptr.
    LocalAdScreen* OpenScreen() const;
    // Whether a full-screen advert of any local network is showing.
    static bool AnyFullScreenOpen();

    // Runs the actions that are due; the ticker calls it every frame.
    void Tick();
    // Actions posted and not yet run.
    std::size_t PendingCount() const { return pending.size(); }

private:
    struct Pending {
        double due = 0.0;
        std::int64_t frame = 0;  // posted in this frame; runs in a later one
        std::function<void()> action;
    };

    bool Draw(double share);
    void EnsureTicker();
    LocalAdScreen& Screen();

    AdNetworkOptions options;
    std::mt19937 random;
    std::vector<Pending> pending;
    Ref<LocalAdTicker> ticker;
    Ref<LocalAdScreen> screen;
};

}  // namespace dv::platform
