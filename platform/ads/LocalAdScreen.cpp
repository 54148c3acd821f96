/*
 * Plays one full-screen advert at a time on an interface tree that is built once and reused. Open
 * stores the advert, takes a pause hold, ducks the sound and shows the tree. Update then compares
 * the overlay clock with the opening time, reports the end and refreshes the countdown and close
 * button. Closing, abandoning and destruction all meet in LetGo, which gives back the hold and the
 * sound and lowers the static count of open screens.
 */
#include "platform/ads/LocalAdScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/overlay/OverlayClock.h"
#include "platform/overlay/OverlayUi.h"

namespace dv::platform {
namespace {

std::string FormatTitle(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "rewarded video";
        case AdFormat::AppOpen:
            return "app open";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "medium rectangle";
        case AdFormat::Interstitial:
            break;
    }
    return "interstitial";
}

}  // namespace

LocalAdScreen& LocalAdScreen::Create(const std::string& name) {
    GameObject& root = OverlayUi::CreateRoot(name, kSortingOrder);
    auto* screen = root.AddComponent<LocalAdScreen>();
    screen->Build();
    root.SetActive(false);
    return *screen;
}

void LocalAdScreen::Build() {
    GameObject& root = GetGameObject();
    // The backdrop takes every press, so nothing of the game under it can be tapped.
    OverlayUi::AddImage(OverlayUi::AddStretched(root, "Backdrop"), {0.07f, 0.08f, 0.11f, 1.0f});
    GameObject& card = OverlayUi::AddChild(root, "Creative", {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 860.0f});
    OverlayUi::AddImage(card, {0.20f, 0.32f, 0.52f, 1.0f}, "rounded");
    GameObject& title = OverlayUi::AddChild(root, "Title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                                            {0.0f, -260.0f}, {1000.0f, 130.0f});
    OverlayUi::AddText(title, "Advertisement", 104);
    GameObject& detailObject = OverlayUi::AddChild(root, "Detail", {0.5f, 1.0f}, {0.5f, 1.0f},
                                                   {0.5f, 1.0f}, {0.0f, -400.0f}, {1000.0f, 80.0f});
    detail = &OverlayUi::AddText(detailObject, "", 56, {0.75f, 0.80f, 0.88f, 1.0f});
    GameObject& countdownObject = OverlayUi::AddChild(card, "Countdown", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {-80.0f, -80.0f});
    countdown = &OverlayUi::AddText(countdownObject, "", 96);
    closeObject = &OverlayUi::AddChild(root, "Close", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                                       {-48.0f, -60.0f}, {150.0f, 150.0f});
    OverlayUi::AddImage(*closeObject, {0.92f, 0.92f, 0.95f, 1.0f}, "circle");
    GameObject& cross = OverlayUi::AddChild(*closeObject, "Cross", {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    // The cross does not catch presses itself; they are left to the circle behind it, whose object
    // carries the button.
    OverlayUi::AddImage(cross, {0.10f, 0.10f, 0.12f, 1.0f}, "cross").raycastTarget = false;
    closeButton = closeObject->AddComponent<Button>();
    closeButton->OnClick().AddListener([this] { Close(); });
}

void LocalAdScreen::Open(FullScreenAd value) {
    ad = std::move(value);
    // The length is made non-negative first, because clamp needs a lower bound no larger than its
    // upper one. A 5 s advert closable after 8 s becomes closable at 5 s.
    ad.lengthSeconds = std::max(0.0, ad.lengthSeconds);
    ad.closableAfterSeconds = std::clamp(ad.closableAfterSeconds, 0.0, ad.lengthSeconds);
    if (!open) ++openScreens;
    open = true;
    ended = false;
    openedAt = OverlayClock::Now();
    Engine::Current().AddPauseHold();
    Duck(kDuckedVolume);
    detail->text = fmt::format("{} \u00b7 {}", ad.network, FormatTitle(ad.format));
    GetGameObject().SetActive(true);
    Refresh();
    // Called last, when the screen is up and counted, so a listener that asks AnyOpen gets true.
    if (ad.opened) ad.opened();
}

double LocalAdScreen::Elapsed() const {
    if (!open) return 0.0;
    // The end test, the close button and the countdown all measure through here, so they agree on
    // the time, slack included.
    return OverlayClock::Now() - openedAt + OverlayClock::kSlack;
}

double LocalAdScreen::SecondsLeft() const {
    if (!open) return 0.0;
    return std::max(0.0, ad.lengthSeconds - Elapsed());
}

bool LocalAdScreen::CloseButtonShown() const {
    return open && closeObject->ActiveSelf();
}

bool LocalAdScreen::PressClose() {
    if (!CloseButtonShown() || !closeButton->IsInteractable()) return false;
    closeButton->OnClick().Invoke();
    return true;
}

void LocalAdScreen::Update() {
    if (!open) return;
    if (!ended && Elapsed() >= ad.lengthSeconds) {
        // Limits the report to one per opening, as the advert may stay up for many frames after
        // its end. A player who closes it before the end causes the closed call without this one,
        // so a reward should hang on ended.
        ended = true;
        if (ad.ended) ad.ended();
        if (ad.autoClose) {
            Close();
            return;
        }
    }
    Refresh();
}

void LocalAdScreen::Refresh() {
    const bool closable = Elapsed() >= ad.closableAfterSeconds;
    if (closeObject->ActiveSelf() != closable) closeObject->SetActive(closable);
    // Rounded up, so 4.2 s left reads as 5 s and the closing text appears only when no time is
    // left.
    const auto seconds = static_cast<int>(std::ceil(SecondsLeft()));
    if (seconds > 0) {
        const char* what = ad.format == AdFormat::Rewarded ? "Reward in" : "Ends in";
        countdown->text = fmt::format("{} {} s", what, seconds);
    } else {
        countdown->text = ad.format == AdFormat::Rewarded ? "Reward earned" : "Thanks for watching";
    }
}

void LocalAdScreen::Close() {
    if (!open) return;
    // Releasing resets the stored advert, so the callback is taken out first. It runs after the
    // open count has dropped, which lets it put up another advert at once.
    auto closed = std::move(ad.closed);
    Release();
    if (closed) closed();
}

void LocalAdScreen::Abandon() {
    Release();
}

void LocalAdScreen::Release() {
    // The network's destructor may abandon an idle screen; without this test the count would drop
    // below zero and a hold that was never taken would be removed.
    if (!open) return;
    LetGo();
    closeObject->SetActive(false);
    GetGameObject().SetActive(false);
}

// Callers check the open flag first, since each call undoes one opening. It touches none of the
// interface objects, so OnDestroy can use it where Release would still switch them off.
void LocalAdScreen::LetGo() {
    --openScreens;
    open = false;
    ad = {};
    Engine::Current().RemovePauseHold();
    Duck(1.0f);
}

void LocalAdScreen::OnDestroy() {
    // Destroyed while showing (the engine closing): the game must not stay held or ducked.
    if (open) LetGo();
}

void LocalAdScreen::Duck(float factor) {
    // Without an audio system there is nothing to duck, and the advert plays on regardless.
    if (AudioSystem* audio = AudioSystem::Find()) audio->SetDuckVolume(factor);
}

}  // namespace dv::platform
