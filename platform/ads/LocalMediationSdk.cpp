/*
 * Keeps per-unit load state for full-screen adverts and one LocalBanner per banner unit, and turns
 * what the network does into the SDK's signals. A full-screen advert goes through Load, which
 * marks the unit ready, then Show, which checks and spends it, then Play, which hands the screen
 * its callbacks. Banners load and refresh by themselves after AddBanner, and the public calls only
 * look them up by unit. Signals are raised from callbacks posted to the network, so callers are
 * never re-entered from inside their own call.
 */
#include "platform/ads/LocalMediationSdk.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "platform/ads/BannerPlacement.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAdScreen.h"
#include "platform/ads/LocalBanner.h"

namespace dv::platform {
namespace {

const AdError kNotReady{-1, "No advert is ready for this ad unit"};
const AdError kScreenBusy{-2, "Another advert is already on the screen"};

// Used as an index into units, which has five slots, so the values of AdFormat must stay within 0
// to 4.
int Index(AdFormat format) {
    return static_cast<int>(format);
}

}  // namespace

LocalMediationSdk::LocalMediationSdk(AdNetworkOptions options)
    : network(std::make_unique<LocalAdNetwork>(std::move(options))) {}

// The banners go first: their views and pending answers belong to the network.
LocalMediationSdk::~LocalMediationSdk() {
    // The banners field is declared after network and so would be destroyed first anyway; the
    // explicit clear keeps that order if the fields are ever rearranged.
    banners.clear();
}

const AdNetworkOptions& LocalMediationSdk::Options() const {
    return network->Options();
}

std::string LocalMediationSdk::InfoFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::MRec:
            return "MREC";
        case AdFormat::Interstitial:
            break;
    }
    // Interstitial leaves the switch to reach this line, so a value without a case also gets a
    // name. With no default label, a compiler can still warn about a format that was not handled.
    return "INTER";
}

MediationAdInfo LocalMediationSdk::Info(AdFormat format, const std::string& unit) const {
    // The revenue comes from the format's options, so units of the same format report the same
    // amount.
    return {unit, InfoFormatName(format), network->Options().name, network->Format(format).revenue};
}

void LocalMediationSdk::SetSdkKey(const std::string& key) {
    sdkKey = key;
}

void LocalMediationSdk::Initialize() {
    if (sdkKey.empty()) spdlog::warn("The mediation SDK starts without an SDK key");
    // Posting lets listeners added right after Initialize, in the same frame, still hear
    // OnInitialized. The callback relies on the SDK being the only owner of the network that runs
    // it, so it captures this without a guard.
    network->Post([this] {
        initialized = true;
        OnInitialized.Invoke();
    });
}

LocalMediationSdk::UnitState& LocalMediationSdk::Unit(AdFormat format, const std::string& unit) {
    // Creates the entry on first use, with both flags false. IsReady searches with find instead,
    // so asking about an unknown unit adds nothing.
    return units[Index(format)][unit];
}

bool LocalMediationSdk::IsReady(AdFormat format, const std::string& unit) const {
    const auto& formatUnits = units[Index(format)];
    const auto found = formatUnits.find(unit);
    return found != formatUnits.end() && found->second.ready;
}

void LocalMediationSdk::Load(AdFormat format, const std::string& unit,
                             Signal<const std::string&, const MediationAdInfo&>* loaded,
                             Signal<const std::string&, const AdError&>* failed) {
    UnitState& state = Unit(format, unit);
    // One advert per unit: a load on its way or an advert ready makes another load moot.
    if (state.loading || state.ready) return;
    state.loading = true;
    // The result is drawn at the call and only delivered after the delay, so the order of Load
    // calls decides which draw each one gets.
    const bool fills = network->DrawFill(format);
    network->Post(
        [this, format, unit, fills, loaded, failed] {
            // Looked up again by name, so the callback holds no reference into the map.
            UnitState& answered = Unit(format, unit);
            answered.loading = false;
            // Both flags are settled before any signal is raised: a loaded listener can show the
            // advert at once, and a failed listener can call Load again without being turned away
            // as already loading.
            answered.ready = fills;
            if (fills && loaded != nullptr) loaded->Invoke(unit, Info(format, unit));
            if (!fills && failed != nullptr) failed->Invoke(unit, network->Format(format).noFill);
        },
        network->Format(format).loadSeconds);
}

void LocalMediationSdk::FailShow(const std::string& unit, const AdError& error,
                                 const MediationAdInfo& info, const ShowEvents& events) {
    spdlog::info("Mediation {} for {} not shown: {}", info.adFormat, unit, error.message);
    // App-open adverts pass no displayFailed signal, so for them the log line above is the only
    // trace of a failed show.
    if (events.displayFailed == nullptr) return;
    network->Post(
        [unit, error, info, signal = events.displayFailed] { signal->Invoke(unit, error, info); });
}

// The order of checks decides what a failed show costs. An advert that is not ready or finds the
// screen taken leaves the unit as it was, while one that fails by the draw is used up.
void LocalMediationSdk::Show(AdFormat format, const std::string& unit, const ShowEvents& events) {
    const MediationAdInfo info = Info(format, unit);
    if (!IsReady(format, unit)) {
        FailShow(unit, kNotReady, info, events);
        return;
    }
    // Asked of the class rather than of this network, so a full-screen advert opened by another
    // local network blocks this one as well.
    if (LocalAdNetwork::AnyFullScreenOpen()) {
        FailShow(unit, kScreenBusy, info, events);
        return;
    }
    // Cleared before the failure draw, so from here on the unit needs a new Load whether the
    // advert plays or not.
    Unit(format, unit).ready = false;
    if (network->DrawShowFailure(format)) {
        FailShow(unit, network->Format(format).showError, info, events);
        return;
    }
    Play(format, unit, events);
}

void LocalMediationSdk::Play(AdFormat format, const std::string& unit, const ShowEvents& events) {
    const AdFormatOptions& options = network->Format(format);
    const MediationAdInfo info = Info(format, unit);
    FullScreenAd ad;
    ad.network = network->Options().name;
    ad.format = format;
    ad.lengthSeconds = options.lengthSeconds;
    ad.closableAfterSeconds = options.closableAfterSeconds;
    ad.autoClose = network->Options().autoClose;
    // The ShowEvents argument is a temporary of the calling method, so it is copied into the
    // callbacks; the pointers in it lead to the SDK's own signals. Displayed and revenuePaid share
    // one posted callback, which fixes their order.
    ad.opened = [this, unit, info, events] {
        network->Post([unit, info, events] {
            if (events.displayed != nullptr) events.displayed->Invoke(unit, info);
            if (events.revenuePaid != nullptr) events.revenuePaid->Invoke(unit, info);
        });
    };
    // Only the rewarded format sets ended, so playing another format to its end grants nothing.
    // The reward signal is raised directly because ShowEvents has no slot for it.
    if (format == AdFormat::Rewarded) {
        ad.ended = [this, unit, info, reward = options.reward] {
            network->Post(
                [this, unit, info, reward] { RewardedReceivedReward.Invoke(unit, reward, info); });
        };
    }
    ad.closed = [this, unit, info, events] {
        network->Post([unit, info, events] {
            if (events.hidden != nullptr) events.hidden->Invoke(unit, info);
        });
    };
    network->OpenFullScreen(std::move(ad));
}

void LocalMediationSdk::LoadInterstitial(const std::string& unit) {
    Load(AdFormat::Interstitial, unit, &InterstitialLoaded, &InterstitialLoadFailed);
}

bool LocalMediationSdk::IsInterstitialReady(const std::string& unit) const {
    return IsReady(AdFormat::Interstitial, unit);
}

void LocalMediationSdk::ShowInterstitial(const std::string& unit) {
    // The initialisers follow the field order displayFailed, displayed, hidden, revenuePaid; an
    // interstitial raises nothing when it is displayed.
    Show(AdFormat::Interstitial, unit,
         {&InterstitialDisplayFailed, nullptr, &InterstitialHidden, &InterstitialRevenuePaid});
}

void LocalMediationSdk::LoadRewarded(const std::string& unit) {
    Load(AdFormat::Rewarded, unit, &RewardedLoaded, &RewardedLoadFailed);
}

bool LocalMediationSdk::IsRewardedReady(const std::string& unit) const {
    return IsReady(AdFormat::Rewarded, unit);
}

void LocalMediationSdk::ShowRewarded(const std::string& unit) {
    Show(AdFormat::Rewarded, unit,
         {&RewardedDisplayFailed, &RewardedDisplayed, &RewardedHidden, &RewardedRevenuePaid});
}

void LocalMediationSdk::LoadAppOpen(const std::string& unit) {
    // No signal reports the outcome of an app-open load, so callers have to poll IsAppOpenReady.
    Load(AdFormat::AppOpen, unit, nullptr, nullptr);
}

bool LocalMediationSdk::IsAppOpenReady(const std::string& unit) const {
    return IsReady(AdFormat::AppOpen, unit);
}

void LocalMediationSdk::ShowAppOpen(const std::string& unit) {
    Show(AdFormat::AppOpen, unit,
         {nullptr, &AppOpenDisplayed, &AppOpenHidden, &AppOpenRevenuePaid});
}

// Serves both banners and medium rectangles, which share one map: creating either kind for a unit
// replaces whatever the unit had.
void LocalMediationSdk::AddBanner(AdFormat format, const std::string& unit,
                                  BannerPosition position) {
    const bool rectangle = format == AdFormat::MRec;
    const MediationAdInfo info = Info(format, unit);
    LocalBanner::Events events;
    // A medium rectangle keeps its events empty, so it loads, refreshes and is drawn without
    // raising any signal.
    if (!rectangle) {
        // These handlers invoke the signals directly because LocalBanner already calls them from
        // posted callbacks.
        events.loaded = [this, unit, info] { BannerLoaded.Invoke(unit, info); };
        events.loadFailed = [this, unit](const AdError& error) {
            BannerLoadFailed.Invoke(unit, error);
        };
        events.impression = [this, unit, info] { BannerRevenuePaid.Invoke(unit, info); };
        // A tap opens the advert's page and the player comes straight back.
        events.clicked = [this, unit, info] {
            BannerClicked.Invoke(unit, info);
            BannerExpanded.Invoke(unit, info);
            // Posted once more, so that Collapsed comes in a later callback than Clicked and
            // Expanded.
            network->Post([this, unit, info] { BannerCollapsed.Invoke(unit, info); });
        };
    }
    const BannerPlacement placement = rectangle ? BannerPlacement::Mediation(position, 300, 250)
                                                : BannerPlacement::Mediation(position, 320, 50);
    // A new banner for a unit replaces the old one, as the SDK keeps one view per unit.
    banners.erase(unit);
    auto banner =
        std::make_unique<LocalBanner>(*network, format, unit, placement, std::move(events));
    // Load only posts its answer, so no event can be raised before the banner is stored in the
    // map.
    banner->Load();
    banners[unit] = std::move(banner);
}

LocalBanner* LocalMediationSdk::FindBanner(const std::string& unit) const {
    const auto found = banners.find(unit);
    return found != banners.end() ? found->second.get() : nullptr;
}

void LocalMediationSdk::SetBannerWanted(const std::string& unit, bool wanted) {
    if (LocalBanner* banner = FindBanner(unit)) {
        banner->SetWanted(wanted);
        return;
    }
    spdlog::warn("Mediation: no banner was created for ad unit {}", unit);
}

void LocalMediationSdk::CreateBanner(const std::string& unit, BannerPosition position) {
    AddBanner(AdFormat::Banner, unit, position);
}

void LocalMediationSdk::SetBannerBackgroundColor(const std::string& unit, Color color) {
    // Unlike showing or hiding, colouring a unit without a banner is ignored without a warning.
    if (LocalBanner* banner = FindBanner(unit)) banner->SetBackground(color);
}

void LocalMediationSdk::ShowBanner(const std::string& unit) {
    SetBannerWanted(unit, true);
}

void LocalMediationSdk::HideBanner(const std::string& unit) {
    SetBannerWanted(unit, false);
}

void LocalMediationSdk::DestroyBanner(const std::string& unit) {
    // Erasing destroys the banner, which ends its refresh cycle as its pending callbacks find
    // alive expired. An unknown unit is a no-op.
    banners.erase(unit);
}

void LocalMediationSdk::CreateMRec(const std::string& unit, BannerPosition position) {
    AddBanner(AdFormat::MRec, unit, position);
}

void LocalMediationSdk::ShowMRec(const std::string& unit) {
    SetBannerWanted(unit, true);
}

void LocalMediationSdk::HideMRec(const std::string& unit) {
    SetBannerWanted(unit, false);
}

LocalAdScreen* LocalMediationSdk::FullScreen() const {
    return network->OpenScreen();
}

bool LocalMediationSdk::PressFullScreenClose() {
    LocalAdScreen* screen = FullScreen();
    return screen != nullptr && screen->PressClose();
}

bool LocalMediationSdk::IsBannerVisible(const std::string& unit) const {
    const LocalBanner* banner = FindBanner(unit);
    return banner != nullptr && banner->IsVisible();
}

std::optional<Rect> LocalMediationSdk::BannerRect(const std::string& unit) const {
    const LocalBanner* banner = FindBanner(unit);
    // No value means that the unit has no banner. A hidden banner still gives its rectangle, and
    // one built without a view gives a default Rect.
    if (banner == nullptr) return std::nullopt;
    return banner->CanvasRect();
}

bool LocalMediationSdk::TapBanner(const std::string& unit) {
    LocalBanner* banner = FindBanner(unit);
    // The tap goes through the view's button, so the click signals follow in a later frame. A
    // medium rectangle also returns true but raises none.
    return banner != nullptr && banner->Tap();
}

}  // namespace dv::platform
