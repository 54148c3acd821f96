/*
 * Serves loads, banners and SDK calls from one shared local network. Load keeps no state per unit:
 * each call makes its own draw and passes its callback either a new LocalMobileAd or an error.
 * Banner views are handed the network as a shared pointer and adverts get a weak one, so the
 * network can outlive this object. Callbacks that touch the SDK must therefore check alive first,
 * and the banner queries find their view by network name and unit.
 */
#include "platform/ads/LocalMobileAdsSdk.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAdScreen.h"
#include "platform/ads/LocalBannerView.h"
#include "platform/ads/LocalMobileAd.h"
#include "platform/ads/LocalMobileBannerView.h"

namespace dv::platform {
namespace {

const AdError kNoInspector{0, "The local advert network has no ad inspector"};

}  // namespace

LocalMobileAdsSdk::LocalMobileAdsSdk(AdNetworkOptions options)
    : network(std::make_shared<LocalAdNetwork>(std::move(options))) {}

LocalMobileAdsSdk::~LocalMobileAdsSdk() = default;

const AdNetworkOptions& LocalMobileAdsSdk::Options() const {
    return network->Options();
}

void LocalMobileAdsSdk::Initialize(std::function<void()> done) {
    // The network may outlive this SDK while the game keeps a banner view of it.
    std::weak_ptr<const bool> sdk = alive;
    network->Post([this, sdk, done = std::move(done)] {
        // Has to come before any member is touched, as this may no longer exist when the callback
        // runs.
        if (!sdk.lock()) return;
        initialized = true;
        if (done) done();
    });
}

void LocalMobileAdsSdk::SetRequestConfiguration(int childDirectedTreatment,
                                                std::vector<std::string> testDeviceIds) {
    // These values are only stored: Load does not read them, so they have no effect on which loads
    // fill.
    childDirected = childDirectedTreatment;
    testDevices = std::move(testDeviceIds);
}

void LocalMobileAdsSdk::SetIosAppPauseOnBackground(bool pause) {
    pauseOnBackground = pause;
}

void LocalMobileAdsSdk::OpenAdInspector(std::function<void(std::optional<AdError>)> done) {
    // Captures no this, so the answer needs no alive check. It is the kNoInspector error every
    // time, delivered later like any other answer.
    network->Post([done = std::move(done)] {
        if (done) done(kNoInspector);
    });
}

void LocalMobileAdsSdk::RunOnMainLoop(std::function<void()> action) {
    network->Post(std::move(action));
}

void LocalMobileAdsSdk::Load(AdFormat format, bool rewarded, const std::string& unit,
                             const std::string& keyword, LoadCallback done) {
    lastUnit = unit;
    lastKeyword = keyword;
    const bool fills = network->DrawFill(format);
    // The callback waits inside the network, so a shared pointer here would make the network keep
    // itself alive until the load was answered.
    std::weak_ptr<LocalAdNetwork> served = network;
    network->Post(
        [served, format, rewarded, fills, done = std::move(done)] {
            const std::shared_ptr<LocalAdNetwork> answering = served.lock();
            if (!done || !answering) return;
            if (!fills) {
                // The callback gets either an advert or an error, never both.
                done(nullptr, answering->Format(format).noFill);
                return;
            }
            done(std::make_shared<LocalMobileAd>(served, format, rewarded), std::nullopt);
        },
        network->Format(format).loadSeconds);
}

void LocalMobileAdsSdk::LoadInterstitial(const std::string& unit, const std::string& keyword,
                                         LoadCallback done) {
    Load(AdFormat::Interstitial, false, unit, keyword, std::move(done));
}

void LocalMobileAdsSdk::LoadRewarded(const std::string& unit, const std::string& keyword,
                                     LoadCallback done) {
    Load(AdFormat::Rewarded, true, unit, keyword, std::move(done));
}

// A rewarded interstitial is served as the rewarded format.
void LocalMobileAdsSdk::LoadRewardedInterstitial(const std::string& unit,
                                                 const std::string& keyword, LoadCallback done) {
    // Makes the same call as LoadRewarded, so both use the rewarded format's fill, timing and
    // reward settings.
    Load(AdFormat::Rewarded, true, unit, keyword, std::move(done));
}

void LocalMobileAdsSdk::LoadAppOpen(const std::string& unit, bool portrait,
                                    const std::string& keyword, LoadCallback done) {
    // The orientation changes nothing but this log line; the load goes ahead either way.
    if (!portrait) spdlog::info("Mobile ads: a landscape app-open advert plays as portrait");
    Load(AdFormat::AppOpen, false, unit, keyword, std::move(done));
}

std::unique_ptr<MobileBannerView> LocalMobileAdsSdk::CreateBanner(const std::string& unit,
                                                                  MobileAdSize size,
                                                                  MobileAdPosition position) {
    lastUnit = unit;
    // Two banners of one unit can exist side by side, as nothing here replaces an earlier view.
    return std::make_unique<LocalMobileBannerView>(network, unit, size, position);
}

MobileAdSize LocalMobileAdsSdk::AnchoredAdaptiveSize() const {
    // About 15% of the full width in points, kept within 50..90 as adaptive banners are.
    const float widthDp = 1080.0f / LocalBannerView::kCanvasUnitsPerDp;
    // The width is 1080 / 1.125 = 960 dp and 15% of that is 144, so the clamp brings the height
    // down to 90.
    const int height = std::clamp(static_cast<int>(widthDp * 0.15f), 50, 90);
    // A width of -1 stands for the full width, as LocalBannerView::Build treats any negative
    // width.
    return {-1, height};
}

LocalAdScreen* LocalMobileAdsSdk::FullScreen() const {
    return network->OpenScreen();
}

bool LocalMobileAdsSdk::PressFullScreenClose() {
    LocalAdScreen* screen = FullScreen();
    return screen != nullptr && screen->PressClose();
}

bool LocalMobileAdsSdk::IsBannerVisible(const std::string& unit) const {
    // Find prefers a shown view, so with several views of one unit this is true as soon as one of
    // them is drawn.
    const LocalBannerView* view = LocalBannerView::Find(network->Options().name, unit);
    return view != nullptr && view->IsShown();
}

std::optional<Rect> LocalMobileAdsSdk::BannerRect(const std::string& unit) const {
    const LocalBannerView* view = LocalBannerView::Find(network->Options().name, unit);
    // A hidden view still has a rectangle; there is no value only when the unit has no view at
    // all.
    if (view == nullptr) return std::nullopt;
    return view->CreativeRect();
}

bool LocalMobileAdsSdk::TapBanner(const std::string& unit) {
    LocalBannerView* view = LocalBannerView::Find(network->Options().name, unit);
    // With several views of the unit, the tap goes to a shown one; if all are hidden, Tap refuses
    // and returns false.
    return view != nullptr && view->Tap();
}

}  // namespace dv::platform
