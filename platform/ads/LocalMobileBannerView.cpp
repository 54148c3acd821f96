/*
 * Forwards a mobile banner view to the LocalBanner it owns and turns that banner's callbacks into
 * the view's signals. The constructor picks the format, fixes the paid value and creates the
 * banner, which Load, Show and Hide then steer. Destroy drops it for good: later calls do nothing,
 * and the queries answer false or a default rectangle.
 */
#include "platform/ads/LocalMobileBannerView.h"

#include <cmath>
#include <utility>

#include "platform/ads/BannerPlacement.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalBanner.h"

namespace dv::platform {

LocalMobileBannerView::LocalMobileBannerView(std::shared_ptr<LocalAdNetwork> adNetwork,
                                             const std::string& adUnit, MobileAdSize adSize,
                                             MobileAdPosition adPosition)
    : network(std::move(adNetwork)), unit(adUnit), size(adSize), position(adPosition) {
    const AdFormat format =
        size == MobileAdSize::MediumRectangle() ? AdFormat::MRec : AdFormat::Banner;
    const AdFormatOptions& options = network->Format(format);
    // Revenue becomes whole millionths, so 0.0125 is reported as 12500.
    const AdPaidValue paid{std::llround(options.revenue * 1e6), options.currency,
                           options.precision};
    LocalBanner::Events events;
    events.loaded = [this] { Loaded.Invoke(); };
    events.loadFailed = [this](const AdError& error) { LoadFailed.Invoke(error); };
    events.impression = [this, paid] {
        Impression.Invoke();
        Paid.Invoke(paid);
    };
    // A tap opens the advert's page and the player comes straight back.
    events.clicked = [this] {
        Clicked.Invoke();
        Opened.Invoke();
        // The posted action may run after the view is gone, so it holds only a weak reference and
        // checks it before touching this. Destroy leaves the token alone, so Closed still follows
        // then.
        std::weak_ptr<const bool> view = alive;
        network->Post([this, view] {
            if (view.lock()) Closed.Invoke();
        });
    };
    banner = std::make_unique<LocalBanner>(
        *network, format, unit, BannerPlacement::Mobile(position, size), std::move(events));
    // Wanted from the start, so the banner needs Load but no Show call to appear.
    banner->SetWanted(true);
}

LocalMobileBannerView::~LocalMobileBannerView() = default;

void LocalMobileBannerView::Load() {
    if (banner) banner->Load();
}

void LocalMobileBannerView::Show() {
    if (banner) banner->SetWanted(true);
}

void LocalMobileBannerView::Hide() {
    if (banner) banner->SetWanted(false);
}

void LocalMobileBannerView::Destroy() {
    banner.reset();
}

bool LocalMobileBannerView::IsVisible() const {
    return banner && banner->IsVisible();
}

Rect LocalMobileBannerView::CanvasRect() const {
    return banner ? banner->CanvasRect() : Rect{};
}

bool LocalMobileBannerView::Tap() {
    return banner && banner->Tap();
}

}  // namespace dv::platform
