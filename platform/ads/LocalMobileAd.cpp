/*
 * Plays one loaded advert once and reports through its own signals. Show decides whether the
 * advert may play, Play gives the screen its callbacks, and both report through Raise, which posts
 * to the network and drops the event if the advert has been destroyed by then. The advert holds
 * the network weakly, so one kept by the game does not keep the network alive.
 */
#include "platform/ads/LocalMobileAd.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <utility>

#include "platform/ads/LocalAdNetwork.h"

namespace dv::platform {
namespace {

const AdError kAlreadyShown{-1, "The advert was already shown or released"};
const AdError kScreenTaken{-2, "Another advert is already on the screen"};

}  // namespace

LocalMobileAd::LocalMobileAd(std::weak_ptr<LocalAdNetwork> adNetwork, AdFormat adFormat,
                             bool isRewarded)
    : network(std::move(adNetwork)), format(adFormat), rewarded(isRewarded) {}

// Needs the advert to be owned by a shared_ptr, because shared_from_this throws otherwise. If the
// network is gone, the event is dropped.
void LocalMobileAd::Raise(std::function<void(LocalMobileAd&)> event) {
    const std::shared_ptr<LocalAdNetwork> served = network.lock();
    if (!served) return;
    // The advert stays alive until its events have run, held or not by the game.
    served->Post([self = shared_from_this(), event = std::move(event)] {
        // Tested when the callback runs, not when it is posted, so Destroy also silences events
        // already queued.
        if (!self->destroyed) event(*self);
    });
}

void LocalMobileAd::Show(std::function<void(const AdReward&)> onReward) {
    const std::shared_ptr<LocalAdNetwork> served = network.lock();
    if (destroyed || !served) {
        spdlog::warn("A released mobile advert was asked to show");
        return;
    }
    // Checked before the screen, so a spent advert reports kAlreadyShown even while another one is
    // open.
    if (shown) {
        Raise([](LocalMobileAd& ad) { ad.ShowFailed.Invoke(kAlreadyShown); });
        return;
    }
    // A screen taken by another advert spends nothing; a show that fails spends the advert.
    if (LocalAdNetwork::AnyFullScreenOpen()) {
        Raise([](LocalMobileAd& ad) { ad.ShowFailed.Invoke(kScreenTaken); });
        return;
    }
    shown = true;
    if (served->DrawShowFailure(format)) {
        Raise([error = served->Format(format).showError](LocalMobileAd& ad) {
            ad.ShowFailed.Invoke(error);
        });
        return;
    }
    Play(*served, std::move(onReward));
}

void LocalMobileAd::Play(LocalAdNetwork& served, std::function<void(const AdReward&)> onReward) {
    const AdFormatOptions& options = served.Format(format);
    // Converts revenue to whole millionths of the currency: 0.0125 becomes 12500. Rounding matters
    // because the product can land just below the whole number, where a cast would lose one.
    const AdPaidValue paid{std::llround(options.revenue * 1e6), options.currency,
                           options.precision};
    FullScreenAd ad;
    ad.network = served.Options().name;
    ad.format = format;
    ad.lengthSeconds = options.lengthSeconds;
    ad.closableAfterSeconds = options.closableAfterSeconds;
    ad.autoClose = served.Options().autoClose;
    // The screen holds the advert while it shows, whether the game still does or not.
    const std::shared_ptr<LocalMobileAd> self = shared_from_this();
    ad.opened = [self, paid] {
        // One callback raises all three, so Opened, Impression and Paid come in this order.
        self->Raise([paid](LocalMobileAd& shownAd) {
            shownAd.Opened.Invoke();
            shownAd.Impression.Invoke();
            shownAd.Paid.Invoke(paid);
        });
    };
    if (rewarded) {
        // The reward callback is handed over only here; for an advert that is not rewarded it is
        // dropped without being called.
        ad.ended = [self, reward = options.reward, onReward = std::move(onReward)] {
            self->Raise([reward, onReward](LocalMobileAd&) {
                if (onReward) onReward(reward);
            });
        };
    }
    ad.closed = [self] { self->Raise([](LocalMobileAd& shownAd) { shownAd.Closed.Invoke(); }); };
    served.OpenFullScreen(std::move(ad));
}

}  // namespace dv::platform
