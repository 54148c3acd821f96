/*
 * Runs one banner as a repeating cycle: Load draws its result and posts Answer, Answer posts the
 * next Load, and a fill lets Refresh show the view. SetWanted ends in the same Refresh, so loading
 * and wanting may come in either order. Posted callbacks carry a weak pointer to alive and do
 * nothing once the banner is gone.
 */
#include "platform/ads/LocalBanner.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalBannerView.h"

namespace dv::platform {

LocalBanner::LocalBanner(LocalAdNetwork& adNetwork, AdFormat adFormat, const std::string& unit,
                         const BannerPlacement& placement, Events bannerEvents)
    : network(adNetwork), format(adFormat), events(std::move(bannerEvents)) {
    // Without an engine the view stays empty: loads still run and report, but Refresh returns
    // early, so no impression is raised.
    if (!Engine::Exists()) {
        spdlog::error("The local {} banner {} needs a running engine to draw",
                      network.Options().name, unit);
        return;
    }
    std::weak_ptr<const bool> banner = alive;
    // A tap is the game's input; the click reaches the SDK's listeners in a later frame.
    auto tapped = [this, banner] {
        if (!banner.lock()) return;
        network.Post([this, banner] {
            if (banner.lock() && events.clicked) events.clicked();
        });
    };
    view = &LocalBannerView::Create(network.Options().name, unit, placement, std::move(tapped));
}

LocalBanner::~LocalBanner() {
    if (LocalBannerView* shown = view.Get()) Object::Destroy(&shown->GetGameObject());
}

void LocalBanner::Load() {
    // Each load takes a new number, which outdates whatever older loads posted. If load 1 is
    // pending when Load runs again, loadNumber becomes 2 and Answer(1, ...) returns at once.
    const int load = ++loadNumber;
    const bool fills = network.DrawFill(format);
    std::weak_ptr<const bool> banner = alive;
    network.Post(
        [this, banner, load, fills] {
            if (banner.lock()) Answer(load, fills);
        },
        network.Format(format).loadSeconds);
}

void LocalBanner::Answer(int load, bool fills) {
    if (load != loadNumber) return;
    std::weak_ptr<const bool> banner = alive;
    // Posted before the outcome is looked at, so a load without a fill is retried after the same
    // 30 seconds.
    network.Post(
        [this, banner, load] {
            if (banner.lock() && load == loadNumber) Load();
        },
        kRefreshSeconds);
    if (!fills) {
        // A failed refresh keeps the advert already on the screen.
        if (events.loadFailed) events.loadFailed(network.Format(format).noFill);
        return;
    }
    loaded = true;
    impressionCounted = false;
    // The handler runs in place and may call SetWanted(true); that Refresh counts the impression,
    // and the one below then finds it counted.
    if (events.loaded) events.loaded();
    Refresh();
}

void LocalBanner::SetWanted(bool value) {
    wanted = value;
    Refresh();
}

void LocalBanner::SetBackground(Color color) {
    if (LocalBannerView* shown = view.Get()) shown->SetBackground(color);
}

void LocalBanner::Refresh() {
    LocalBannerView* shown = view.Get();
    if (shown == nullptr) return;
    shown->SetShown(wanted && loaded);
    if (!shown->IsShown() || impressionCounted) return;
    // Set before posting, so another Refresh in the same frame cannot post a second impression.
    // Hiding and showing again adds none until Answer clears the flag.
    impressionCounted = true;
    std::weak_ptr<const bool> banner = alive;
    network.Post([this, banner] {
        if (banner.lock() && events.impression) events.impression();
    });
}

bool LocalBanner::IsVisible() const {
    const LocalBannerView* shown = view.Get();
    return shown != nullptr && shown->IsShown();
}

Rect LocalBanner::CanvasRect() const {
    const LocalBannerView* shown = view.Get();
    return shown != nullptr ? shown->CreativeRect() : Rect{};
}

bool LocalBanner::Tap() {
    LocalBannerView* shown = view.Get();
    return shown != nullptr && shown->Tap();
}

}  // namespace dv::platform
