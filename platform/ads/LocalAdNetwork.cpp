/*
 * Queues callbacks for the main loop, draws fills and show failures from one seeded generator, and
 * owns the screen that plays full-screen adverts. Post stores an action with its due time and
 * frame and makes sure a ticker exists, which then drives Tick. Ticker and screen are created on
 * first use. The answers depend on the order of the draws, since both kinds share the generator.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/ads/LocalAdScreen.h"
#include "platform/ads/LocalAdTicker.h"
#include "platform/overlay/OverlayClock.h"

namespace dv::platform {

// The seed is read from the member, so options must stay declared before random.
LocalAdNetwork::LocalAdNetwork(AdNetworkOptions networkOptions)
    : options(std::move(networkOptions)), random(options.seed) {}

LocalAdNetwork::~LocalAdNetwork() {
    if (LocalAdScreen* shown = screen.Get()) {
        // Abandoning first gives back the pause hold and the sound, and skips the advert's closed
        // callback.
        shown->Abandon();
        Object::Destroy(&shown->GetGameObject());
    }
    if (LocalAdTicker* driver = ticker.Get()) {
        // The ticker was given this network's address, so it is cleared before the network is
        // gone.
        driver->Drive(nullptr);
        Object::Destroy(&driver->GetGameObject());
    }
}

void LocalAdNetwork::Post(std::function<void()> action, double delaySeconds) {
    if (!Engine::Exists()) {
        spdlog::error("The local {} advert network needs a running engine; dropping an event",
                      options.name);
        return;
    }
    EnsureTicker();
    pending.push_back(
        {OverlayClock::Now() + std::max(0.0, delaySeconds), Time::FrameCount(), std::move(action)});
}

void LocalAdNetwork::EnsureTicker() {
    if (ticker) return;
    GameObject* object = GameObject::Create("LocalAdNetwork(" + options.name + ")");
    // An open advert holds the game paused; its network's events must still arrive.
    object->SetPauseMode(PauseMode::Always);
    Engine::Current().Scenes().DontDestroyOnLoad(*object);
    ticker = object->AddComponent<LocalAdTicker>();
    ticker->Drive(this);
}

bool LocalAdNetwork::Draw(double share) {
    // One draw per question whatever the share, so that changing one format's fill does not
    // shift the answers that follow.
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    // The roll lies in [0, 1), so a share of 1 always succeeds and a share of 0 never does.
    return roll < share;
}

bool LocalAdNetwork::DrawFill(AdFormat format) {
    return Draw(Format(format).fill);
}

bool LocalAdNetwork::DrawShowFailure(AdFormat format) {
    return Draw(Format(format).showFailure);
}

void LocalAdNetwork::Tick() {
    const double now = OverlayClock::Now() + OverlayClock::kSlack;
    const std::int64_t frame = Time::FrameCount();
    // Due actions leave pending before the first one runs, because an action may call Post and
    // grow the vector being walked.
    std::vector<Pending> due;
    auto ready = [&](const Pending& item) { return item.frame < frame && item.due <= now; };
    for (Pending& item : pending) {
        if (ready(item)) due.push_back(std::move(item));
    }
    // The test reads just the frame and due time, plain numbers that moving an item leaves intact,
    // so it picks the same items again.
    std::erase_if(pending, ready);
    for (Pending& item : due) item.action();
}

LocalAdScreen& LocalAdNetwork::Screen() {
    if (!screen) screen = &LocalAdScreen::Create("LocalAdScreen(" + options.name + ")");
    return *screen;
}

bool LocalAdNetwork::AnyFullScreenOpen() {
    return Engine::Exists() && LocalAdScreen::AnyOpen();
}

bool LocalAdNetwork::OpenFullScreen(FullScreenAd ad) {
    if (!Engine::Exists() || AnyFullScreenOpen()) return false;
    Screen().Open(std::move(ad));
    return true;
}

LocalAdScreen* LocalAdNetwork::OpenScreen() const {
    LocalAdScreen* shown = screen.Get();
    return shown != nullptr && shown->IsOpen() ? shown : nullptr;
}

}  // namespace dv::platform
