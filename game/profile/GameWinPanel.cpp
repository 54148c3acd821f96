/*
 * Runs the win panel: Start reports the level, switches the music and launches RevealMarkers, a
 * routine that shows markers at intervals and ends with the rate-us check, while Update keeps the
 * cash text current. The analytics, sound and profile singletons are each tested before use, so a
 * missing one only drops its own part.
 */
#include "game/profile/GameWinPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AnalyticsManager.h"

namespace QX {

namespace {
constexpr float kMarkerSeconds = 0.2f;
constexpr int kLevelsPerPass = 10;
constexpr int kLevelCompleteKind = 2;
constexpr int kMenuMusic = 0;
}  // namespace

void GameWinPanel::Describe(dv::FieldTable<GameWinPanel>& f) {
    f.Add("BulletsLevelProgression", &GameWinPanel::BulletsLevelProgression);
    f.Add("CurrentLevelSprite", &GameWinPanel::CurrentLevelSprite);
    f.Add("cash", &GameWinPanel::cash);
    f.Add("rateUsPopUpPanel", &GameWinPanel::rateUsPopUpPanel);
}

bool GameWinPanel::RateUsDue(int levelIndex) {
    // With a setting of 4, indexes 4 and 8 are due. The zero test stands before the modulo, which
    // would otherwise divide by zero.
    const int every = GlobalConstant::reviewAfterLevel;
    return dv::SavedData::GetInt("IsGameRated", 0) == 0 && levelIndex > 0 && every != 0 &&
           levelIndex % every == 0;
}

void GameWinPanel::Start() {
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->ProgressionEvent(kLevelCompleteKind,
                                                     GamePlayManager::DisplayedLevel());
    }
    if (SoundController::Instance) SoundController::Instance->PlayMusic(kMenuMusic);
    ShowCash();
    ShowBulletsLevelProgression();
}

void GameWinPanel::Update() {
    // The balance grows while the panel is up (base reward, multiplied reward): it follows.
    ShowCash();
}

void GameWinPanel::ShowCash() {
    if (cash && Controller::Instance) cash->text = Controller::Instance->GetCash();
}

void GameWinPanel::ShowBulletsLevelProgression() {
    StartRoutine(RevealMarkers());
}

dv::Routine GameWinPanel::RevealMarkers() {
    // Read once, so a reveal in progress keeps its level even if the saved one advances.
    const int won = Controller::Instance ? Controller::Instance->CurrentLevel() : 0;
    // Winning index 3 reveals markers 0 to 3, and the prompt check follows about 0.8 s after the
    // start.
    for (int i = 0; i <= won % kLevelsPerPass; ++i) {
        ShowMarker(i, i == won);
        co_await dv::WaitForSeconds(kMarkerSeconds);
    }
    if (RateUsDue(won) && rateUsPopUpPanel) rateUsPopUpPanel->SetActive(true);
}

void GameWinPanel::ShowMarker(int index, bool current) {
    // The size is a divisor below, so an empty row must leave first. A row of five would show
    // marker 2 for index 7.
    if (BulletsLevelProgression.empty()) return;
    const auto& marker =
        BulletsLevelProgression[static_cast<std::size_t>(index) % BulletsLevelProgression.size()];
    if (!marker) return;
    marker->SetActive(true);
    if (current) {
        if (auto* image = marker->GetComponent<dv::Image>()) image->sprite = CurrentLevelSprite;
    }
}

}  // namespace QX
