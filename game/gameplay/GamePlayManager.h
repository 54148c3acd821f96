#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Skybox.h"
#include "game/gameplay/GameState.h"

namespace dv {
template <class T>
class FieldTable;
class Text;
}  // namespace dv

namespace QX {

class Loading;

// Runs one level of the "GamePlay" scene: switches on the saved level, holds the run's state,
// the loss sequence, pause, the result panels' buttons and the no-internet panel.
class GamePlayManager : public dv::Behaviour {
public:
    static dv::Ref<GamePlayManager> Instance;  // the first to wake keeps it

    GameState currentGameState = GameState::Playing;
    dv::Ref<dv::GameObject> GameFailPanel;
    dv::Ref<dv::GameObject> WinPanel;
    bool isDead = false;
    dv::Ref<Loading> loading;  // the loading screen that takes the player out of the scene
    std::vector<dv::Ref<dv::GameObject>> Levels;
    int currentLvl = 0;
    int LvlNo = 0;
    int NumberOfShotsFired = 0;
    int NumberOfHeadShotsHit = 0;
    int NumberOfShotsHit = 0;
    dv::Ref<dv::Text> winAccuracy, winHeadshot, winKills;
    dv::Ref<dv::Text> failAccuracy, failHeadshot;
    dv::Ref<dv::GameObject> failByDeath;
    dv::Ref<dv::GameObject> failByFriendlyFire;
    dv::Ref<dv::GameObject> GampePlayPanel;
    dv::Ref<dv::Text> failKills;
    dv::Ref<dv::Text> InGameLevelTxt, GameWinLevelTxt, GameFailLevelTxt;
    dv::Ref<dv::GameObject> NoInternetPanel;
    dv::Skybox sky1, sky2;
    bool Hasdone = false;

    static void Describe(dv::FieldTable<GamePlayManager>& f);

    void Die(bool isKilledRefugee);
    void TurnOffLevelSound();
    void LevelsOn();
    void pauseGame();
    void ResumeGame();
    void OnHomeBtnClick();
    void OnNextBtnClick();
    void OnRestartBtnClick();
    void ClickOnSkipLevel();
    void OnOkInternetConnectionPanel();

    // The displayed level number: CurrentLevel + LevelMultiplier + 1.
    static int DisplayedLevel();
    // Hits ÷ shots × 100, truncated; 0 before the first shot.
    int Accuracy() const;
    // Writes Accuracy(), the head hits and the hits into the three labels of a result panel.
    void ShowResultFigures(const dv::Ref<dv::Text>& accuracy, const dv::Ref<dv::Text>& headshot,
                           const dv::Ref<dv::Text>& kills) const;

    DV_METHODS(GamePlayManager, dv::Behaviour, DV_METHOD(GamePlayManager, pauseGame),
               DV_METHOD(GamePlayManager, ResumeGame), DV_METHOD(GamePlayManager, OnHomeBtnClick),
               DV_METHOD(GamePlayManager, OnNextBtnClick),
               DV_METHOD(GamePlayManager, OnRestartBtnClick),
               DV_METHOD(GamePlayManager, ClickOnSkipLevel),
               DV_METHOD(GamePlayManager, OnOkInternetConnectionPanel))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Level object INDEX on, every other off; an index outside the list leaves all off.
    void SwitchOnLevel(int index);
    void ShowLevelCaptions(int levelNumber);
    static void ChooseSkyAndFog(int savedIndex, const dv::Skybox& first, const dv::Skybox& second);
    void WatchNetwork();
    void GrantSkip();

    // Real time of the next reachability check: a probe may block, so not every frame.
    float nextNetworkCheck = 0.0f;
};

}  // namespace QX
