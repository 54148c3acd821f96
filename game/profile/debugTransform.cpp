/*
 * Runs the win panel: it pays the level's reward as soon as it opens, then offers a multiple of it
 * for a rewarded video. The multiplier follows the z of the object's own local rotation, which
 * Update keeps reading to show the current offer. WatchAd and ClickOnNextBtn share Hasdone, so the
 * first of them to be used decides, and both schedule the change to the progression panel. The
 * video's answer comes back through OnAdvertResult, which pays the extra cash at most once.
 */
#include "game/profile/debugTransform.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/frontend/HapticsController.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/profile/Controller.h"
#include "game/services/AnalyticsManager.h"

namespace QX {

namespace {

constexpr float kDeclineButtonDelayRealtime = 3.0f;
constexpr float kSwitchDelayRealtime = 1.8f;
// Time that has to gather between two vibrations, in seconds; the next constant is the length of
// one vibration, in milliseconds.
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseMilliseconds = 5.0f;
constexpr int kBossCounter = 20;

using dv::SetActive;

Controller& SavedProfile() {
    DV_ASSERT(Controller::Instance, "the win panel needs the Controller of the boot scene");
    return *Controller::Instance;
}

void ReportScreen(std::string_view placement) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->CustomScreenEvent(placement);
}

void ReportButton(std::string_view placement) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->CustomBtnEvent(placement);
}

}  // namespace

// Start overwrites cashval, Hasdone and DamgeBossCounter, so scene values for these three do not
// last.
void debugTransform::Describe(dv::FieldTable<debugTransform>& f) {
    f.Add("zA", &debugTransform::zA);
    f.Add("CashText", &debugTransform::CashText);
    f.Add("AnotherCashText", &debugTransform::AnotherCashText);
    f.Add("ActualCashText", &debugTransform::ActualCashText);
    f.Add("Nothanks", &debugTransform::Nothanks);
    f.Add("totalcashAdd", &debugTransform::totalcashAdd);
    f.Add("cashval", &debugTransform::cashval);
    f.Add("Hasdone", &debugTransform::Hasdone);
    f.Add("DamgeBossCounter", &debugTransform::DamgeBossCounter);
    f.Add("CashEffect_Next", &debugTransform::CashEffect_Next);
    f.Add("ProgresssionPanel", &debugTransform::ProgresssionPanel);
    f.Add("IsWinPanel", &debugTransform::IsWinPanel);
    f.Add("LevelCompleteAd", &debugTransform::LevelCompleteAd);
    f.Add("time", &debugTransform::time);
}

// The tests run from the highest limit down, so each band includes its lower edge: -0.2 gives 3,
// -0.4 gives 4, -0.6 gives 5. Below -0.7 there is no multiplier, and callers must handle the empty
// result.
std::optional<int> debugTransform::Multiplier(float needleZ) {
    if (needleZ >= 0.3f) return 2;
    if (needleZ >= -0.2f) return 3;
    if (needleZ >= -0.5f) return 4;
    if (needleZ >= -0.7f) return 5;
    return std::nullopt;
}

std::optional<int> debugTransform::CurrentMultiplier() const {
    return Multiplier(GetTransform().LocalRotation().z);
}

void debugTransform::Start() {
    Hasdone = false;
    SetActive(Nothanks, false);
    // The delayed call holds its own reference to the button, so it does not need this panel when
    // it fires.
    const dv::Ref<dv::GameObject> decline = Nothanks;
    dv::Tween::DelayedCall(
        kDeclineButtonDelayRealtime, [decline] { SetActive(decline, true); }, true)
        .SetTarget(GetGameObject());
    DamgeBossCounter = kBossCounter;
    // Has to run before the two texts below, because it sets the cashval they show.
    WinPanelScore();
    ShowAmount(CashText, cashval);
    ShowAmount(AnotherCashText, cashval);
    ReportScreen("WinPanel");
}

void debugTransform::WinPanelScore() {
    Controller& profile = SavedProfile();
    // This must still be the index of the level just won, so the reward is read before
    // Progression::showProgression advances the level.
    const int index = profile.CurrentLevel();
    const auto& levels = profile.levelData.Levels;
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        spdlog::warn("The level table has no row {}: the win pays no cash", index);
        cashval = 0;
    } else {
        cashval = levels[static_cast<std::size_t>(index)].Reward;
    }
    ShowAmount(ActualCashText, cashval);
    // The plain reward is paid here, without waiting for a button. Whatever a video earns is added
    // to the cash later, in multiplayReward.
    profile.SetCash(profile.Cash() + cashval);
}

void debugTransform::Update() {
    time += dv::Time::DeltaTime();
    zA = std::to_string(GetTransform().LocalRotation().z);
    // In the outer band the offer stays as it last read.
    if (const auto k = CurrentMultiplier()) ShowAmount(AnotherCashText, cashval * *k);
    if (time > kPulseSeconds) {
        time = 0.0f;
        HapticsController::Vibrate(kPulseMilliseconds);
    }
}

void debugTransform::WatchAd() {
    if (Hasdone) return;
    // The video may outlast the scene, so the callback holds a reference it can test and not a
    // bare this.
    const dv::Ref<debugTransform> self(this);
    SavedProfile().RewardedVideo(
        [self](bool result) {
            // A panel whose scene has gone has no needle to read and nothing to show.
            if (!self) {
                spdlog::warn("The multiplied reward arrived after the level was left: not paid");
                return;
            }
            self->OnAdvertResult(result);
        },
        "2xRewardBtn");
    // Set without waiting for the answer, so neither this button nor the next button acts again.
    // If the video then fails, the panel still moves on and the player keeps the plain reward.
    Hasdone = true;
    SwitchToProgressionLater();
}

void debugTransform::OnAdvertResult(bool result) {
    // Hasdone cannot guard the payment, since WatchAd sets it while the answer is still pending;
    // multiplied is the flag that stops a second answer from paying again.
    if (!result || multiplied) return;
    multiplied = true;
    Hasdone = true;
    SetActive(CashEffect_Next, true);
    multiplayReward();
}

int debugTransform::ExtraCash(int k, int base) {
    // The x4 band takes the base reward back before adding its multiple; the others add
    // theirs on top of it.
    return k == 4 ? -base + 4 * base : k * base;
}

void debugTransform::multiplayReward() {
    // The needle is read when the video answers, not when the button was pressed. With no
    // multiplier at that moment, no cash is added and CashText stays as it is.
    const auto k = CurrentMultiplier();
    if (k) {
        totalcashAdd = *k * cashval;
        ShowAmount(CashText, totalcashAdd);
        Controller& profile = SavedProfile();
        profile.SetCash(profile.Cash() + ExtraCash(*k, cashval));
    }
    if (AnotherCashText && CashText) AnotherCashText->text = CashText->text;
}

void debugTransform::ClickOnNextBtn() {
    // Ignored once a video has been asked for, which also keeps a second switch from being
    // scheduled.
    if (Hasdone) return;
    SetActive(CashEffect_Next, true);
    SwitchToProgressionLater();
    Hasdone = true;
    ReportButton("NoThanksBtn");
    SetActive(LevelCompleteAd, true);
}

void debugTransform::ClickOnRestartBtn() {
    if (GamePlayManager::Instance) GamePlayManager::Instance->OnRestartBtnClick();
    ReportButton("NoThanksBtn");
}

// Both ways onward end here. The callback keeps its own reference to the progression panel and
// looks up GamePlayManager only when it fires, 1.8 seconds later, so either may be gone by then.
void debugTransform::SwitchToProgressionLater() {
    const dv::Ref<dv::GameObject> progression = ProgresssionPanel;
    dv::Tween::DelayedCall(
        kSwitchDelayRealtime,
        [progression] {
            // The win panel is hidden before the progression panel is shown, so the two are not
            // active together.
            if (GamePlayManager::Instance) SetActive(GamePlayManager::Instance->WinPanel, false);
            SetActive(progression, true);
        },
        true)
        .SetTarget(GetGameObject());
}

void debugTransform::ShowAmount(const dv::Ref<dv::Text>& label, int amount) {
    if (label) label->text = Controller::GetArrangeAmount(std::to_string(amount));
}

}  // namespace QX
