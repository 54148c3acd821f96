#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/frontend/Screen.h"
#include "game/frontend/ScreenType.h"
#include "game/frontend/TintedSprite.h"
#include "game/profile/MainMenuHost.h"

namespace dv {
class Image;
class ScrollRect;
class Text;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

class Controller;
class StoreUI;

// The main menu: switches its screens, keeps the gold and cash counters, shows the progress
// through the current ten levels, sells the damage and zoom upgrades for gold or a video, and
// runs the three-video gold reward. Most of the menu's currency changes go through it.
class MainMenuManager : public MainMenuHost {
public:
    std::vector<Screen> Screens;
    dv::Ref<dv::GameObject> topBar;
    dv::Ref<DialogBox> dialogBox;  // scene data names it GetDialogBox
    ScreenType prevScreen = ScreenType::Main;
    // Exit, so that the first switch to Main takes effect.
    ScreenType currentScreen = ScreenType::Exit;
    dv::Ref<dv::Text> goldText, cashText, gameplayCashText;
    dv::Ref<StoreUI> storeUI;  // its list is put back at its top after a gold video
    int currentLvl = 0;
    std::vector<dv::Ref<dv::Image>> LevelProgression;  // one marker per level of the ten
    TintedSprite LevelProgressionPrevSprite, LevelProgressionCurrentSprite,
        LevelProgressionNextSprite;
    dv::Ref<dv::Text> cashRewardText;
    dv::Ref<dv::ScrollRect> Lvls;  // the level list
    dv::Ref<dv::GameObject> GunsModel;
    dv::Ref<dv::GameObject> settingsBtn;
    dv::Ref<dv::GameObject> BackBtn;
    dv::Ref<dv::GameObject> UiPowerUpEffect;  // flashes over an upgrade's video control
    dv::Ref<dv::GameObject> DamageWatchAd;
    dv::Ref<dv::Text> DamageReqCoins, DamageNextLvl;
    dv::Ref<dv::Image> DamagefillBar;
    dv::Ref<dv::GameObject> ZoomWatchAd;
    dv::Ref<dv::Text> ZoomReqCoins, ZoomNextLvl;
    dv::Ref<dv::Image> ZoomfillBar;

    static void Describe(dv::FieldTable<MainMenuManager>& f);

    // The live menu, or nullptr outside the main-menu scene.
    static MainMenuManager* Current();

    DialogBox* GetDialogBox() override { return dialogBox.Get(); }
    // Gold += VALUE; a spend (negative) also earns 5..9 XP.
    void AddGold(int value) override;
    // Cash += VALUE; a spend (negative) also earns 5..9 XP.
    void AddCash(int value) override;
    void UpdateEeconomy(int index) override;
    void OnGoldPopup() override;

    // Opens the screen TYPE: nothing when it is open already.
    void SetScreen(ScreenType type);
    // The phone's back button: Main asks to exit, other screens go back to Main, the loading
    // screen and the pop-ups to the screen before.
    void OnBackButton();

    void OnPlayButton();
    void OnShopButton();
    void OnArmouryButton();
    void OnSettingsButton();
    void OnCashPopup();
    // The play button: the loading screen, which starts the saved level.
    void StartLvl();
    // Quits the game.
    void OnExitButtonYes();
    // The game's page in the app store, in the browser.
    void OnRateUsClick();
    // The privacy-policy page, in the browser.
    void OnPrivacyPolicyButton();
    void ClickSound(int index);

    // Level, price, fill and video control of both upgrade panels, from the profile.
    void SetDamageAndZoomUpgrade();
    // WATCHAD: one level for a rewarded video; otherwise one level for its price in gold.
    void OnClickDamageUpgrade(bool WatchAd);
    void OnClickZoomUpgrade(bool WatchAd);
    // One rewarded video toward AMOUNT gold: every third video pays.
    void WatchMultipleVideosForCoins(int amount);

    // Damage upgrade: price at level L in gold is L × 200; zoom: L × 150.
    static int DamagePrice(int level);
    static int ZoomPrice(int level);

    // The buttons' methods by name; the upgrade buttons call OnClickDamageUpgradeWatchAd,
    // OnClickDamageUpgradeGold, OnClickZoomUpgradeWatchAd and OnClickZoomUpgradeGold.
    const dv::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const Screen* FindScreen(ScreenType type) const;
    void ShowTopOrBackButton(const Screen& shown);
    void ShowLevelProgression(int savedLevel);
    void ShowLevelReward(int savedLevel);
    // One upgrade panel: "LVL." and LEVEL, PRICE in gold, the bar at LEVEL / 30, the video
    // control shown while GOLD does not cover the price.
    void ShowUpgrade(int level, int price, int gold, const dv::Ref<dv::Text>& levelText,
                     const dv::Ref<dv::Text>& priceText, const dv::Ref<dv::Image>& fillBar,
                     const dv::Ref<dv::GameObject>& watchAd) const;
    void PlayPowerUpEffect(const dv::Ref<dv::GameObject>& at);
    // After an upgrade level was added: the panels, the effect over WATCHAD and the sound.
    void CelebrateUpgrade(const dv::Ref<dv::GameObject>& watchAd);
    // One of the two upgrades: its saved level, its price in gold by level, its watch-video
    // control and the video's placement.
    struct Upgrade {
        int (Controller::*level)() const;
        void (Controller::*set)(int);
        int (*price)(int);
        dv::Ref<dv::GameObject> MainMenuManager::*watchAd;
        const char* placement;
    };
    // A level more of UPGRADE: for a watched video (WATCHAD), else for its price in gold.
    void BuyUpgrade(const Upgrade& upgrade, bool watchAd);
    void ShowGoldVideoDialog(bool watched, int amount);
    static void ReportButton(std::string_view name);
    // A button that opens TYPE: the click, the switch, and its analytics BUTTONEVENT.
    void OpenFromButton(ScreenType type, std::string_view buttonEvent);
};

}  // namespace QX
