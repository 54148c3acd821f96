/*
 * Carries one run of a level from its start to a loss, a skip or the way back to the menu. Awake
 * claims the shared Instance and switches on the saved level, Start fills in the captions and the
 * sky, and Update only watches the network. Buttons and other gameplay code drive the rest through
 * the public methods, with currentGameState telling play, pause and end apart. Every way out goes
 * through OnHomeBtnClick, which hands over to the loading screen. Delayed and advert callbacks
 * hold checked references, since the manager may be gone when they run.
 */
#include "game/gameplay/GamePlayManager.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/Loading.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/Adverts.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GameServices.h"
#include "platform/device/Reachability.h"

namespace QX {

dv::Ref<GamePlayManager> GamePlayManager::Instance;

namespace {

constexpr float kFailPanelDelayRealtime = 1.5f;
constexpr float kSkipReturnDelayRealtime = 0.1f;
constexpr float kNetworkCheckIntervalRealtime = 1.0f;
constexpr int kLastLevelIndex = 9;
constexpr const char* kMainMenu = "MainMenu";

void SetText(const dv::Ref<dv::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

using dv::SetActive;

Controller& Profile() {
    DV_ASSERT(Controller::Instance, "the level needs the Controller of the boot scene");
    return *Controller::Instance;
}

// Analytics is a service of the boot scene; a level started without it reports nothing.
AnalyticsManager* Analytics() {
    if (!AnalyticsManager::instance) spdlog::warn("No AnalyticsManager: the level event is lost");
    return AnalyticsManager::instance.Get();
}

// A missing reachability service counts as no connection.
bool IsReachable() {
    dv::platform::Reachability* reachability = GameServices::Current().reachability;
    return reachability != nullptr &&
           reachability->InternetReachability() != dv::platform::NetworkReachability::NotReachable;
}

}  // namespace

void GamePlayManager::Describe(dv::FieldTable<GamePlayManager>& f) {
    f.Add("currentGameState", &GamePlayManager::currentGameState);
    f.Add("GameFailPanel", &GamePlayManager::GameFailPanel);
    f.Add("WinPanel", &GamePlayManager::WinPanel);
    f.Add("isDead", &GamePlayManager::isDead);
    f.Add("loading", &GamePlayManager::loading);
    f.Add("Levels", &GamePlayManager::Levels);
    f.Add("currentLvl", &GamePlayManager::currentLvl);
    f.Add("LvlNo", &GamePlayManager::LvlNo);
    f.Add("NumberOfShotsFired", &GamePlayManager::NumberOfShotsFired);
    f.Add("NumberOfHeadShotsHit", &GamePlayManager::NumberOfHeadShotsHit);
    f.Add("NumberOfShotsHit", &GamePlayManager::NumberOfShotsHit);
    f.Add("winAccuracy", &GamePlayManager::winAccuracy);
    f.Add("winHeadshot", &GamePlayManager::winHeadshot);
    f.Add("winKills", &GamePlayManager::winKills);
    f.Add("failAccuracy", &GamePlayManager::failAccuracy);
    f.Add("failHeadshot", &GamePlayManager::failHeadshot);
    f.Add("failByDeath", &GamePlayManager::failByDeath);
    f.Add("failByFriendlyFire", &GamePlayManager::failByFriendlyFire);
    f.Add("GampePlayPanel", &GamePlayManager::GampePlayPanel);
    f.Add("failKills", &GamePlayManager::failKills);
    f.Add("InGameLevelTxt", &GamePlayManager::InGameLevelTxt);
    f.Add("GameWinLevelTxt", &GamePlayManager::GameWinLevelTxt);
    f.Add("GameFailLevelTxt", &GamePlayManager::GameFailLevelTxt);
    f.Add("NoInternetPanel", &GamePlayManager::NoInternetPanel);
    f.Add("sky1", &GamePlayManager::sky1);
    f.Add("sky2", &GamePlayManager::sky2);
    f.Add("Hasdone", &GamePlayManager::Hasdone);
}

int GamePlayManager::DisplayedLevel() {
    // The saved index starts at 0, hence the 1: index 3 with a multiplier of 10 shows as level 14.
    return Profile().CurrentLevel() + Profile().LevelMultiplier() + 1;
}

int GamePlayManager::Accuracy() const {
    // Avoids a division by zero when the run ends without a shot.
    if (NumberOfShotsFired == 0) return 0;
    const float ratio =
        static_cast<float>(NumberOfShotsHit) / static_cast<float>(NumberOfShotsFired);
    // The cast drops the fraction: 2 hits out of 3 shots give 66, not 67.
    return static_cast<int>(ratio * 100.0f);
}

void GamePlayManager::ShowResultFigures(const dv::Ref<dv::Text>& accuracy,
                                        const dv::Ref<dv::Text>& headshot,
                                        const dv::Ref<dv::Text>& kills) const {
    SetText(accuracy, std::to_string(Accuracy()));
    SetText(headshot, std::to_string(NumberOfHeadShotsHit));
    SetText(kills, std::to_string(NumberOfShotsHit));
}

void GamePlayManager::Awake() {
    Adverts::HideMobileBanner();
    HapticsController::Initialize();
    // A later manager stops here, so it neither replaces the first one nor switches levels nor
    // reports a second start.
    if (Instance) return;
    Instance = this;
    currentGameState = GameState::Playing;
    // currentLvl stays the index from 0 that TurnOffLevelSound uses on Levels; LvlNo gets the
    // displayed number just below, before it is reported.
    currentLvl = LvlNo = Profile().CurrentLevel();
    SwitchOnLevel(currentLvl);
    LvlNo = DisplayedLevel();
    if (AnalyticsManager* analytics = Analytics()) analytics->ProgressionEvent(1, LvlNo);
}

void GamePlayManager::Start() {
    Adverts::HideMobileBanner();
    const int levelNumber = DisplayedLevel();
    ShowLevelCaptions(levelNumber);
    // Takes the saved index, not the displayed number that the captions use.
    ChooseSkyAndFog(Profile().CurrentLevel(), sky1, sky2);
}

void GamePlayManager::Update() {
    WatchNetwork();
}

void GamePlayManager::SwitchOnLevel(int index) {
    for (int i = 0; i < static_cast<int>(Levels.size()); ++i) {
        SetActive(Levels[i], i == index);
    }
}

void GamePlayManager::ShowLevelCaptions(int levelNumber) {
    const std::string caption = "LEVEL " + std::to_string(levelNumber);
    SetText(InGameLevelTxt, caption);
    SetText(GameWinLevelTxt, caption);
    SetText(GameFailLevelTxt, caption + " Failed");
}

void GamePlayManager::ChooseSkyAndFog(int savedIndex, const dv::Skybox& first,
                                      const dv::Skybox& second) {
    dv::RenderSettings& look = dv::RenderSettings::Active();
    look.fog = true;
    // Indices 0 to 4 and 9 get the first sky with blue fog; 5 to 8, and anything above 9, get the
    // second with the paler fog.
    if (savedIndex < 5 || savedIndex == kLastLevelIndex) {
        look.fogColor = dv::Color{0.0f, 0.57f, 1.0f, 1.0f};
        look.skybox = first;
    } else {
        look.skybox = second;
        look.fogColor = dv::Color{0.64f, 0.81f, 0.81f, 1.0f};
    }
}

void GamePlayManager::WatchNetwork() {
    // nextNetworkCheck starts at 0, so the first Update checks at once. Unscaled time keeps the
    // interval the same whatever the time scale.
    if (dv::Time::UnscaledTime() < nextNetworkCheck) return;
    nextNetworkCheck = dv::Time::UnscaledTime() + kNetworkCheckIntervalRealtime;
    // While the panel is up no probe is made; this class closes it only in
    // OnOkInternetConnectionPanel, when the player presses the button with a connection back.
    if (!NoInternetPanel || NoInternetPanel->ActiveSelf()) return;
    if (!IsReachable()) NoInternetPanel->SetActive(true);
}

void GamePlayManager::OnOkInternetConnectionPanel() {
    if (IsReachable()) {
        SetActive(NoInternetPanel, false);
        return;
    }
    // The Wi-Fi settings screen is Android's; this desktop build has no such screen to open.
}

void GamePlayManager::Die(bool isKilledRefugee) {
    const int levelNumber = DisplayedLevel();
    AnalyticsManager* analytics = Analytics();
    if (analytics != nullptr) analytics->ProgressionEvent(3, levelNumber);
    // ResumeGame relies on this: it returns to Playing only from Pause, so closing the pause panel
    // cannot revive a lost run.
    currentGameState = GameState::GameEnd;
    ShowResultFigures(failAccuracy, failHeadshot, failKills);
    SetActive(GampePlayPanel, false);
    const std::string suffix = isKilledRefugee ? "_Fail_Refugee" : "_Fail_Death";
    if (analytics != nullptr) {
        // This event carries the saved index while the progression event above carries the
        // displayed number: at index 3 with multiplier 0 they report 3 and 4.
        analytics->CustomOtherEvent("Lvl_" + std::to_string(Profile().CurrentLevel()) + suffix);
    }
    // One flag drives both captions, so the fail panel shows a single cause of loss.
    SetActive(failByDeath, !isKilledRefugee);
    SetActive(failByFriendlyFire, isKilledRefugee);
    // The delayed call gets its own reference to the panel and so does not reach through this
    // manager when it runs.
    const dv::Ref<dv::GameObject> panel = GameFailPanel;
    dv::Tween::DelayedCall(
        kFailPanelDelayRealtime, [panel] { SetActive(panel, true); }, true)
        .SetTarget(GetGameObject());
}

void GamePlayManager::TurnOffLevelSound() {
    // Covers a saved index beyond the list as well as an empty slot in it.
    if (currentLvl < 0 || currentLvl >= static_cast<int>(Levels.size()) || !Levels[currentLvl]) {
        return;
    }
    if (auto* source = Levels[currentLvl]->GetComponent<dv::AudioSource>()) {
        source->SetEnabled(false);
    }
}

void GamePlayManager::LevelsOn() {
    // Also keeps the modulo below from dividing by zero.
    if (Levels.empty()) return;
    // The saved index wraps round the list: with 10 levels, index 12 switches on level object 2.
    SwitchOnLevel(Profile().CurrentLevel() % static_cast<int>(Levels.size()));
}

void GamePlayManager::pauseGame() {
    Adverts::ShowBanner();
    Adverts::ShowInterstitial("Pause");
    // Only marks the state; the engine itself is paused by FreezeWhileOpen.
    currentGameState = GameState::Pause;
    if (AnalyticsManager* analytics = Analytics()) analytics->CustomBtnEvent("PauseBtn");
}

void GamePlayManager::ResumeGame() {
    Adverts::HideMobileBanner();
    // A run that ended while the pause panel was open stays ended: its result panel follows.
    if (currentGameState == GameState::Pause) currentGameState = GameState::Playing;
}

void GamePlayManager::OnHomeBtnClick() {
    // Shown, the loading screen loads the menu behind its bar.
    if (!loading) {
        spdlog::error("The level has no loading screen: it cannot leave for the menu");
        return;
    }
    // The target is set before the screen is shown, because showing it starts the load.
    loading->SetScreen(kMainMenu);
    loading->GetGameObject().SetActive(true);
}

void GamePlayManager::OnNextBtnClick() {
    // Leaves for the menu just as the home button does; the saved level is not advanced here.
    OnHomeBtnClick();
}

void GamePlayManager::OnRestartBtnClick() {
    // Below this saved index a restart shows no advert. Either way the player goes through the
    // menu rather than straight back into the level.
    if (Profile().CurrentLevel() >= GlobalConstant::interAdAfterLevel) {
        Adverts::ShowInterstitial("LVLFail");
    }
    OnHomeBtnClick();
}

void GamePlayManager::ClickOnSkipLevel() {
    if (Hasdone) return;
    // The advert can answer after the scene has gone, so the callback holds a reference it can
    // test instead of a bare pointer.
    const dv::Ref<GamePlayManager> self(this);
    // One less than the displayed number: index 3 with multiplier 10 is reported as 13, while the
    // screen shows 14.
    const int shownIndex = Profile().CurrentLevel() + Profile().LevelMultiplier();
    Profile().RewardedVideo(
        [self](bool result) {
            if (result && self) self->GrantSkip();
        },
        "ClickOnSkipLevel_" + std::to_string(shownIndex));
}

void GamePlayManager::GrantSkip() {
    // The advert may answer twice (reward and close); one skip per run.
    if (Hasdone) return;
    // Set before the level advances, so a repeated answer cannot advance it twice.
    Hasdone = true;
    Profile().AdvanceLevel();
    // The manager is looked up again through Instance when the delay ends, so nothing happens if
    // it has gone by then.
    dv::Tween::DelayedCall(
        kSkipReturnDelayRealtime,
        [] {
            if (Instance) Instance->OnHomeBtnClick();
        },
        true);
}

}  // namespace QX
