/*
 * Runs the panel that follows a won level as one routine started by Start. The routine advances
 * the saved level, works out the bar from the levels completed since the last unlock, counts it up
 * and then shows the buttons. A full bar moves the progression step on at once, in Unlock; a claim
 * on a partly filled bar moves it only after the rewarded video has answered, in GrantClaim. Both
 * store the completed levels as the new starting point of the bar. The percentage left in
 * prevPercent tells GrantClaim which of the two happened.
 */
#include "game/profile/Progression.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/profile/Controller.h"
#include "game/services/AnalyticsManager.h"

namespace QX {

namespace {

// Five levels fill the bar, so each level is worth 20 percent.
constexpr float kLevelsPerGun = 5.0f;
// The count-up moves by this much at a time, so one level's 20 percent takes 84 steps and ends at
// about 20.16.
constexpr float kStep = 0.24f;
constexpr float kFullBar = 98.0f;
constexpr float kEarlyClaimBelow = 99.0f;
constexpr float kDeclineAfterUnlockSeconds = 3.0f;
constexpr float kClaimAfterCountSeconds = 1.5f;
constexpr float kDeclineAfterClaimSeconds = 1.0f;
constexpr int kUnlockClick = 4;
constexpr const char* kPreviousUnlockKey = "PreviousProgressionUnlockedLevel";

using dv::SetActive;

// For paths that cannot go on without the profile. GrantClaim runs late and tests Instance itself
// instead.
Controller& Profile() {
    DV_ASSERT(Controller::Instance, "the progression panel needs the Controller");
    return *Controller::Instance;
}

// Entry STEP of PICTURES, wrapped into the list; empty for an empty list.
std::string PictureAt(const std::vector<std::string>& pictures, int step) {
    // An empty list has to leave here, since the remainder below would divide by zero.
    if (pictures.empty()) return {};
    const int count = static_cast<int>(pictures.size());
    // Adding count before the second remainder brings a negative step back into range. With 3
    // pictures, step 4 gives entry 1 and step -1 gives entry 2.
    return pictures[static_cast<std::size_t>(((step % count) + count) % count)];
}

// The special gun a claim on progression STEP grants: the first two steps have one each.
int SpecialWeaponFor(int step) {
    if (step == 2) return 1;
    if (step == 3) return 2;
    return 0;
}

void Click(int index) {
    if (SoundController::Instance) SoundController::Instance->Click(index);
}

}  // namespace

// prevPercent is listed with the rest, but showProgression overwrites it before the count-up, so a
// scene value for it has no effect on the bar.
void Progression::Describe(dv::FieldTable<Progression>& f) {
    f.Add("GameWinPanel", &Progression::GameWinPanel);
    f.Add("progressionBackImg", &Progression::progressionBackImg);
    f.Add("progressionFrontImg", &Progression::progressionFrontImg);
    f.Add("progressionPercentage", &Progression::progressionPercentage);
    f.Add("progressionFillBar", &Progression::progressionFillBar);
    f.Add("ProgressionRenders", &Progression::ProgressionRenders);
    f.Add("ProgressionRendersBG", &Progression::ProgressionRendersBG);
    f.Add("flare", &Progression::flare);
    f.Add("progressionContinBtn", &Progression::progressionContinBtn);
    f.Add("progressionClaimBtn", &Progression::progressionClaimBtn);
    f.Add("progressionNoThanksBtn", &Progression::progressionNoThanksBtn);
    f.Add("LevelCompleteAd", &Progression::LevelCompleteAd);
    f.Add("progSec", &Progression::progSec);
    f.Add("prevPercent", &Progression::prevPercent);
}

// The table is built on the first call and shared by all panels, so its entries capture nothing
// and receive the panel as an argument. It also links to the base class's table.
const dv::MethodTable& Progression::Methods() const {
    // The buttons call by name without arguments: one name for each way of leaving.
    static const dv::MethodTable table(
        {{"OnClaimProgression",
          [](dv::Behaviour& b) { static_cast<Progression&>(b).OnContinueProgression(true); }},
         {"OnContinueProgression",
          [](dv::Behaviour& b) { static_cast<Progression&>(b).OnContinueProgression(false); }}},
        &dv::Behaviour::Methods());
    return table;
}

int Progression::CompletedLevels() {
    return Profile().CurrentLevel() + Profile().LevelMultiplier();
}

float Progression::Percent(int completed, int previousUnlock) {
    // With 7 levels completed and the last unlock at 5, this gives 2 / 5 * 100 = 40.
    return static_cast<float>(completed - previousUnlock) / kLevelsPerGun * 100.0f;
}

void Progression::Start() {
    StartRoutine(showProgression());
}

dv::Routine Progression::showProgression() {
    if (AnalyticsManager::instance) {
        // Reported before AdvanceLevel, hence the + 1 to name the count that the advance is about
        // to reach.
        AnalyticsManager::instance->CustomScreenEvent("ProgressionScreen_LvL" +
                                                      std::to_string(CompletedLevels() + 1));
    }
    // Must come before the percentages: completed then includes the level just won, and completed
    // - 1 is where the bar stood before it.
    Profile().AdvanceLevel();
    ShowPictures();
    const int completed = CompletedLevels();
    const int previousUnlock = dv::SavedData::GetInt(kPreviousUnlockKey, 0);
    const float target = Percent(completed, previousUnlock);
    prevPercent = Percent(completed - 1, previousUnlock);
    ShowBar(prevPercent, fmt::format("{}", prevPercent));
    SoundController* sound = SoundController::Instance.Get();
    if (sound != nullptr) sound->PlaySound2(sound->zoomSound);
    // The count stops at the first step that reaches the target, so prevPercent ends slightly
    // above it and not exactly on it.
    while (prevPercent < target) {
        prevPercent += kStep;
        ShowBar(prevPercent, std::to_string(static_cast<int>(prevPercent)));
        co_await dv::WaitForSeconds(progSec);
    }
    // Instance is looked up again because the routine has been suspended many times since the
    // sound started, and the pointer taken before the loop may be stale.
    if (SoundController::Instance) SoundController::Instance->StopSound2();
    // The bar moves in fifths, so the count ends near 80.16 after the fourth level and near 100.16
    // after the fifth; 98 lies between them and lets only the fifth unlock.
    if (prevPercent > kFullBar) {
        Unlock();
        co_await dv::WaitForSeconds(kDeclineAfterUnlockSeconds);
        SetActive(progressionNoThanksBtn, true);
        co_return;
    }
    // Without an unlock, claim appears after 1.5 seconds and decline one second later. After an
    // unlock, claim is there at once and decline follows after 3 seconds.
    co_await dv::WaitForSeconds(kClaimAfterCountSeconds);
    SetActive(progressionClaimBtn, true);
    co_await dv::WaitForSeconds(kDeclineAfterClaimSeconds);
    SetActive(progressionNoThanksBtn, true);
}

// Called before Unlock raises the step, so the panel keeps showing the gun being worked toward
// even when the bar fills.
void Progression::ShowPictures() {
    const int step = Profile().Progression();
    if (progressionBackImg) progressionBackImg->sprite = PictureAt(ProgressionRendersBG, step);
    if (progressionFrontImg) progressionFrontImg->sprite = PictureAt(ProgressionRenders, step);
}

// Fills both images alike, 40 percent as 0.4. The text comes separately so that the count-up can
// show whole numbers while the fill moves in fractions.
void Progression::ShowBar(float percent, const std::string& text) {
    if (progressionPercentage) progressionPercentage->text = text;
    if (progressionFrontImg) progressionFrontImg->SetFillAmount(percent / 100.0f);
    if (progressionFillBar) progressionFillBar->SetFillAmount(percent / 100.0f);
}

void Progression::Unlock() {
    Controller& profile = Profile();
    profile.SetProgression(profile.Progression() + 1);
    // Makes this level the new zero of the bar: one more completed level gives 20 percent again.
    dv::SavedData::SetInt(kPreviousUnlockKey, CompletedLevels());
    SetActive(progressionContinBtn, false);
    SetActive(flare, true);
    Click(kUnlockClick);
    SetActive(progressionClaimBtn, true);
}

void Progression::OnContinueProgression(bool IsClaim) {
    if (IsClaim) {
        // The answer comes after the panel has left for the menu: it keeps what it needs.
        // An advert that answers twice grants once.
        const float percent = prevPercent;
        // Shared and not a plain captured bool, so that every copy of the callback sees the same
        // flag.
        auto granted = std::make_shared<bool>(false);
        Profile().RewardedVideo(
            [percent, granted](bool result) {
                if (!result || *granted) return;
                *granted = true;
                GrantClaim(percent);
            },
            "GunProgressionRewardClaim");
    } else {
        // Stored before the call that leaves the level. A claim does not write it and keeps the
        // placement already stored.
        dv::SavedData::SetString("InterstitialAdPlacement", "LevelComplete");
    }
    if (GamePlayManager::Instance) {
        GamePlayManager::Instance->OnHomeBtnClick();
    } else {
        spdlog::warn("No GamePlayManager: the progression panel cannot leave the level");
    }
}

void Progression::GrantClaim(float percent) {
    // The video can answer after the profile has gone; the claim then grants nothing.
    if (!Controller::Instance) return;
    Controller& profile = *Controller::Instance;
    // After a full bar prevPercent is about 100.16 and Unlock has already raised the step, so it
    // must not rise twice. An early claim at 40.16 raises it here.
    if (percent < kEarlyClaimBelow) {
        profile.SetProgression(profile.Progression() + 1);
        dv::SavedData::SetInt(kPreviousUnlockKey, CompletedLevels());
    }
    // Reads the step after any rise above: an early claim at step 1 moves to 2 and stores weapon
    // 1. Steps without a gun leave the saved weapon as it was.
    if (const int weapon = SpecialWeaponFor(profile.Progression()); weapon != 0) {
        dv::SavedData::SetInt("SpecialWeapon", weapon);
    }
}

}  // namespace QX
