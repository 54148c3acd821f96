/*
 * Fills and opens the menu's message dialog and closes it again. Awake wires the two buttons: one
 * goes straight to OnButtonCall, the other through OnWatchVideo, which asks Controller for an
 * advert and, once it was watched, grants gold and then calls OnButtonCall as well. Both routes
 * therefore run the callback stored by the last Show before the dialog closes.
 */
#include "game/profile/DialogBox.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "game/profile/ClampedInt.h"
#include "game/profile/Controller.h"
#include "game/profile/MainMenuHost.h"

namespace QX {

namespace {
// An unassigned label is skipped, so a dialog without one still opens.
void SetText(const dv::Ref<dv::Text>& element, std::string_view text) {
    if (element) element->text = std::string(text);
}
}  // namespace

void DialogBox::Describe(dv::FieldTable<DialogBox>& f) {
    f.Add("Title", &DialogBox::Title);
    f.Add("Msg", &DialogBox::Msg);
    f.Add("ButtonTitle", &DialogBox::ButtonTitle);
    f.Add("Icon", &DialogBox::Icon);
    f.Add("coinsIcon", &DialogBox::coinsIcon);
    f.Add("LevelsIcon", &DialogBox::LevelsIcon);
    f.Add("amountTemp", &DialogBox::amountTemp);
    f.Add("button", &DialogBox::button);
    f.Add("watchVideoButton", &DialogBox::watchVideoButton);
}

void DialogBox::Awake() {
    // The buttons may outlive the dialog: the listeners hold it by a reference that tests false.
    const dv::Ref<DialogBox> self(this);
    if (button) {
        button->OnClick().AddListener([self] {
            if (self) self->OnButtonCall(true);
        });
    }
    if (watchVideoButton) {
        watchVideoButton->OnClick().AddListener([self] {
            if (self) self->OnWatchVideo();
        });
    }
}

void DialogBox::Show(std::string_view title, std::string_view msg, std::string_view buttonTitle,
                     std::function<void(bool)> buttonCall, bool showCoinsIcon) {
    (void)showCoinsIcon;
    result = std::move(buttonCall);
    SetText(Title, title);
    SetText(Msg, msg);
    // Messages colour their amounts with <color="red"> spans.
    if (Msg) Msg->richText = true;
    SetText(ButtonTitle, buttonTitle);
    // Activated last, so the dialog appears with its new texts already in place.
    GetGameObject().SetActive(true);
}

void DialogBox::OnButtonCall(bool value) {
    if (result) result(value);
    // The closing animation behind "Quit" ends by hiding the dialog (an event calling Hide).
    if (auto* animator = GetComponent<dv::Animator>()) {
        animator->SetTrigger("Quit");
    } else {
        Hide();
    }
}

void DialogBox::Hide() {
    GetGameObject().SetActive(false);
}

void DialogBox::OnWatchVideo() {
    if (!Controller::Instance) {
        spdlog::error("DialogBox: no Controller to ask for a rewarded video");
        return;
    }
    // Copied now, because amountTemp may change, or the dialog may be gone, before the video ends.
    const int gold = amountTemp;
    const dv::Ref<DialogBox> self(this);
    Controller::Instance->RewardedVideo(
        [self, gold](bool watched) {
            if (!watched) return;
            // The reward was earned even if the menu closed while the video played.
            GrantGold(gold);
            // Runs the button's callback too, not just the closing.
            if (self) self->OnButtonCall(true);
        },
        "DailyRewardX2Claimed");
}

// Static, so it works after the dialog is gone. Only one branch pays: the live menu's AddGold or,
// without a menu, the saved balance, summed in 64 bits and clamped.
void DialogBox::GrantGold(int gold) {
    if (MainMenuHost::Instance) {
        MainMenuHost::Instance->AddGold(gold);
    } else if (Controller::Instance) {
        Controller::Instance->SetGold(
            ClampedInt(std::int64_t{Controller::Instance->Gold()} + gold));
    }
}

}  // namespace QX
