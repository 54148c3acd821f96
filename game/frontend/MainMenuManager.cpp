/*
 * Runs the main menu on top of the profile held by Controller: Awake opens the Main screen and
 * fills the labels, and after that button calls and the back key drive it. Screen changes go
 * through SetScreen, which applies the opened screen's record to the other screens, the top bar
 * and the corner buttons. Currency and upgrade changes are written to the profile first, and the
 * labels are then redrawn from it, so the menu holds no balance of its own. Rewarded videos finish
 * in callbacks that look up the profile and the menu again.
 */
#include "game/frontend/MainMenuManager.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/input/Input.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frontend/PrivacyPage.h"
#include "game/frontend/SoundController.h"
#include "game/frontend/StorePage.h"
#include "game/frontend/StoreUI.h"
#include "game/profile/ClampedInt.h"
#include "game/profile/Controller.h"
#include "game/profile/DialogBox.h"
#include "game/services/Adverts.h"
#include "game/services/AnalyticsManager.h"

namespace QX {

namespace {

constexpr int kDamagePricePerLevel = 200;
constexpr int kZoomPricePerLevel = 150;
// The fill bars are full from this upgrade level on.
constexpr float kFullBarLevel = 30.0f;
constexpr int kLevelsPerCycle = 10;
// A spend earns a whole number of XP in [5, 10).
constexpr int kSpendXpLow = 5;
constexpr int kSpendXpHighExclusive = 10;
constexpr int kGoldVideosPerReward = 3;
constexpr float kPowerUpSeconds = 0.6f;
constexpr float kPowerUpGrowth = 2.5f;
constexpr int kClickSound = 0;
constexpr int kPlaySound = 1;
constexpr int kUpgradeSound = 4;

// Scene references may be unset, so a missing label is skipped.
void SetText(const dv::Ref<dv::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

using dv::SetActive;

// Logs and returns null when no Controller exists. Callers test the result and then leave their
// labels or balances as they were.
Controller* Profile() {
    if (!Controller::Instance)
        spdlog::error("The main menu needs the Controller of the boot scene");
    return Controller::Instance.Get();
}

std::string Amount(int value) {
    return Controller::GetArrangeAmount(std::to_string(value));
}

// The upgrade buttons' calls: scene data calls methods without arguments.
void DamageUpgradeForVideo(dv::Behaviour& menu) {
    // The cast has no run-time check. It holds because these functions are entered only in
    // MainMenuManager's own method table.
    static_cast<MainMenuManager&>(menu).OnClickDamageUpgrade(true);
}
void DamageUpgradeForGold(dv::Behaviour& menu) {
    static_cast<MainMenuManager&>(menu).OnClickDamageUpgrade(false);
}
void ZoomUpgradeForVideo(dv::Behaviour& menu) {
    static_cast<MainMenuManager&>(menu).OnClickZoomUpgrade(true);
}
void ZoomUpgradeForGold(dv::Behaviour& menu) {
    static_cast<MainMenuManager&>(menu).OnClickZoomUpgrade(false);
}

// The sum is formed in 64 bits, so it cannot overflow before ClampedInt brings it back to an int.
void EarnSpendXp(Controller& profile) {
    const int earned = dv::Random::Range(kSpendXpLow, kSpendXpHighExclusive);
    profile.SetXps(ClampedInt(std::int64_t{profile.Xps()} + earned));
}

}  // namespace

// The strings are the keys scene data uses, so changing one cuts its field off from existing
// scenes. They need not match the member: "GetDialogBox" fills dialogBox. currentLvl has no key
// because Awake sets it from the profile.
void MainMenuManager::Describe(dv::FieldTable<MainMenuManager>& f) {
    f.Add("Screens", &MainMenuManager::Screens);
    f.Add("topBar", &MainMenuManager::topBar);
    f.Add("GetDialogBox", &MainMenuManager::dialogBox);
    f.Add("prevScreen", &MainMenuManager::prevScreen);
    f.Add("currentScreen", &MainMenuManager::currentScreen);
    f.Add("goldText", &MainMenuManager::goldText);
    f.Add("cashText", &MainMenuManager::cashText);
    f.Add("gameplayCashText", &MainMenuManager::gameplayCashText);
    f.Add("storeUI", &MainMenuManager::storeUI);
    f.Add("LevelProgression", &MainMenuManager::LevelProgression);
    f.Add("LevelProgressionPrevSprite", &MainMenuManager::LevelProgressionPrevSprite);
    f.Add("LevelProgressionCurrentSprite", &MainMenuManager::LevelProgressionCurrentSprite);
    f.Add("LevelProgressionNextSprite", &MainMenuManager::LevelProgressionNextSprite);
    f.Add("cashRewardText", &MainMenuManager::cashRewardText);
    f.Add("Lvls", &MainMenuManager::Lvls);
    f.Add("GunsModel", &MainMenuManager::GunsModel);
    f.Add("settingsBtn", &MainMenuManager::settingsBtn);
    f.Add("BackBtn", &MainMenuManager::BackBtn);
    f.Add("UiPowerUpEffect", &MainMenuManager::UiPowerUpEffect);
    f.Add("DamageWatchAd", &MainMenuManager::DamageWatchAd);
    f.Add("DamageReqCoins", &MainMenuManager::DamageReqCoins);
    f.Add("DamageNextLvl", &MainMenuManager::DamageNextLvl);
    f.Add("DamagefillBar", &MainMenuManager::DamagefillBar);
    f.Add("ZoomWatchAd", &MainMenuManager::ZoomWatchAd);
    f.Add("ZoomReqCoins", &MainMenuManager::ZoomReqCoins);
    f.Add("ZoomNextLvl", &MainMenuManager::ZoomNextLvl);
    f.Add("ZoomfillBar", &MainMenuManager::ZoomfillBar);
}

const dv::MethodTable& MainMenuManager::Methods() const {
    using Entry = dv::MethodTable::Entry;
    // Built once, on the first call, and linked to the MainMenuHost table as its parent. A button
    // method that scene data calls by name needs an entry here.
    static const dv::MethodTable table(
        {DV_METHOD(MainMenuManager, OnBackButton), DV_METHOD(MainMenuManager, OnPlayButton),
         DV_METHOD(MainMenuManager, OnShopButton), DV_METHOD(MainMenuManager, OnArmouryButton),
         DV_METHOD(MainMenuManager, OnSettingsButton), DV_METHOD(MainMenuManager, OnGoldPopup),
         DV_METHOD(MainMenuManager, OnCashPopup), DV_METHOD(MainMenuManager, StartLvl),
         DV_METHOD(MainMenuManager, OnExitButtonYes), DV_METHOD(MainMenuManager, OnRateUsClick),
         DV_METHOD(MainMenuManager, OnPrivacyPolicyButton),
         Entry{"OnClickDamageUpgradeWatchAd", &DamageUpgradeForVideo},
         Entry{"OnClickDamageUpgradeGold", &DamageUpgradeForGold},
         Entry{"OnClickZoomUpgradeWatchAd", &ZoomUpgradeForVideo},
         Entry{"OnClickZoomUpgradeGold", &ZoomUpgradeForGold}},
        &MainMenuHost::Methods());
    return table;
}

// The shared instance is typed as the base class, so the cast gives nullptr both when there is no
// host and when the host is of another type.
MainMenuManager* MainMenuManager::Current() {
    return dynamic_cast<MainMenuManager*>(MainMenuHost::Instance.Get());
}

// The product is taken in 64 bits before narrowing. LEVEL is the level owned now, not the one
// being bought: going from 3 to 4 costs 3 × 200 = 600.
int MainMenuManager::DamagePrice(int level) {
    return ClampedInt(std::int64_t{level} * kDamagePricePerLevel);
}

int MainMenuManager::ZoomPrice(int level) {
    return ClampedInt(std::int64_t{level} * kZoomPricePerLevel);
}

// An instance that is already registered is kept. SetScreen works here because currentScreen
// starts as Exit; if it started as Main, the call would return early and the Main object, top bar
// and buttons would not be set up.
void MainMenuManager::Awake() {
    if (!Instance) Instance = this;
    const Controller* profile = Profile();
    // Without a profile the menu still opens, showing progress for level 0.
    currentLvl = profile != nullptr ? profile->CurrentLevel() : 0;
    SetScreen(ScreenType::Main);
    UpdateEeconomy(1);
    UpdateEeconomy(2);
    SetDamageAndZoomUpgrade();
    if (AnalyticsManager::instance) AnalyticsManager::instance->CustomScreenEvent("MainMenuOpen");
    ShowLevelProgression(currentLvl);
    ShowLevelReward(currentLvl);
}

void MainMenuManager::Start() {
    Adverts::ShowBanner();
}

void MainMenuManager::Update() {
    if (dv::Input::BackPressed()) OnBackButton();
}

// Paints ten level positions onto the markers. The modulo keeps the index inside a list shorter
// than ten, and markers past the tenth are left untouched.
void MainMenuManager::ShowLevelProgression(int savedLevel) {
    if (LevelProgression.empty()) return;
    const int markers = static_cast<int>(LevelProgression.size());
    for (int i = 0; i < kLevelsPerCycle; ++i) {
        dv::Image* marker = LevelProgression[static_cast<std::size_t>(i % markers)].Get();
        if (marker == nullptr) continue;
        // With savedLevel 3, positions 0 to 2 get the previous look, 3 the current one and 4 to 9
        // the next one.
        const TintedSprite& look = i == savedLevel  ? LevelProgressionCurrentSprite
                                   : i < savedLevel ? LevelProgressionPrevSprite
                                                    : LevelProgressionNextSprite;
        look.ApplyTo(*marker);
    }
}

// The level indexes the table directly, so it is checked against both ends first. When it is out
// of range the label keeps the text it had.
void MainMenuManager::ShowLevelReward(int savedLevel) {
    const Controller* profile = Profile();
    if (profile == nullptr || !cashRewardText) return;
    const auto& levels = profile->levelData.Levels;
    if (savedLevel < 0 || savedLevel >= static_cast<int>(levels.size())) {
        spdlog::warn("The level table has no level {}: its reward is not shown", savedLevel);
        return;
    }
    cashRewardText->text = levels[static_cast<std::size_t>(savedLevel)].RewardSring;
}

// The new balance must be stored before UpdateEeconomy, which reads it back from the profile. With
// 800 gold, AddGold(-500) stores 300, redraws the counter and the upgrade panels, then grants XP.
// A value of 0 counts as no spend.
void MainMenuManager::AddGold(int value) {
    Controller* profile = Profile();
    if (profile == nullptr) return;
    profile->SetGold(ClampedInt(std::int64_t{profile->Gold()} + value));
    UpdateEeconomy(1);
    if (value < 0) EarnSpendXp(*profile);
}

void MainMenuManager::AddCash(int value) {
    Controller* profile = Profile();
    if (profile == nullptr) return;
    profile->SetCash(ClampedInt(std::int64_t{profile->Cash()} + value));
    UpdateEeconomy(2);
    if (value < 0) EarnSpendXp(*profile);
}

// INDEX picks the currency: 1 is gold, 2 is cash, and other values do nothing. Cash has two
// labels, which are kept equal here.
void MainMenuManager::UpdateEeconomy(int index) {
    const Controller* profile = Profile();
    if (profile == nullptr) return;
    if (index == 2) {
        SetText(cashText, profile->GetCash());
        SetText(gameplayCashText, profile->GetCash());
    } else if (index == 1) {
        SetText(goldText, profile->GetGold());
        // Whether gold covers an upgrade decides which of its buttons shows.
        SetDamageAndZoomUpgrade();
    }
}

// Gives the first record of that type, or nullptr. The pointer leads into Screens, so it must not
// be kept across a change to that vector.
const Screen* MainMenuManager::FindScreen(ScreenType type) const {
    for (const Screen& screen : Screens) {
        if (screen.Type == type) return &screen;
    }
    return nullptr;
}

// The record is looked up before any state changes, so a type without one leaves prevScreen,
// currentScreen and the visible objects alone.
void MainMenuManager::SetScreen(ScreenType type) {
    if (type == currentScreen) return;
    const Screen* shown = FindScreen(type);
    if (shown == nullptr) {
        spdlog::error("The main menu has no screen record for screen {}", static_cast<int>(type));
        return;
    }
    prevScreen = currentScreen;
    currentScreen = type;
    // The order matters: a Shop record with HidePrevious set first hides the model here, and the
    // next line brings it back. A screen without HidePrevious leaves the model as it was.
    if (shown->HidePrevious) SetActive(GunsModel, false);
    if (type == ScreenType::Shop) SetActive(GunsModel, true);
    ShowTopOrBackButton(*shown);
    // The opened record decides what happens to the rest: with HidePrevious the other active
    // screens are hidden, without it they stay visible beneath, as a pop-up needs. The top bar
    // follows the opened screen in both cases.
    for (const Screen& screen : Screens) {
        if (screen.Type == type) {
            SetActive(topBar, screen.HasTopbar);
        } else if (screen._Object && screen._Object->ActiveSelf() && shown->HidePrevious) {
            screen._Object->SetActive(false);
        }
    }
    SetActive(shown->_Object, true);
}

// The two buttons exclude each other: whichever one the record does not ask for is hidden.
void MainMenuManager::ShowTopOrBackButton(const Screen& shown) {
    SetActive(BackBtn, shown.HasBackButton);
    SetActive(settingsBtn, !shown.HasBackButton);
}

void MainMenuManager::OnBackButton() {
    ClickSound(kClickSound);
    const Screen* current = FindScreen(currentScreen);
    // A screen that leaves the others visible returns to the one it was opened over. This test
    // comes before the switch, so the cases below apply to screens that hide the rest.
    if (current == nullptr || !current->HidePrevious) {
        SetScreen(prevScreen);
        return;
    }
    switch (currentScreen) {
        case ScreenType::Main:
            SetScreen(ScreenType::Exit);
            break;
        case ScreenType::Loading:
            SetScreen(prevScreen);
            break;
        default:
            SetScreen(ScreenType::Main);
            break;
    }
}

void MainMenuManager::ReportButton(std::string_view name) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->CustomBtnEvent(name);
}

// Without a SoundController the click is silently dropped, so the button's action still goes
// ahead.
void MainMenuManager::ClickSound(int index) {
    if (SoundController::Instance) SoundController::Instance->Click(index);
}

// Opens Main and starts no level; StartLvl is the method that brings up the Loading screen.
void MainMenuManager::OnPlayButton() {
    ClickSound(kClickSound);
    SetScreen(ScreenType::Main);
}

// The event is reported after the switch whether or not SetScreen changed anything, so pressing
// the button of an open screen still counts.
void MainMenuManager::OpenFromButton(ScreenType type, std::string_view buttonEvent) {
    ClickSound(kClickSound);
    SetScreen(type);
    ReportButton(buttonEvent);
}

// Store and Shop are separate screens: this button opens Store, while the armoury button opens
// Shop, the one that shows GunsModel.
void MainMenuManager::OnShopButton() {
    OpenFromButton(ScreenType::Store, "ShopBtn");
}

void MainMenuManager::OnArmouryButton() {
    OpenFromButton(ScreenType::Shop, "WeaponBtn");
}

void MainMenuManager::OnSettingsButton() {
    OpenFromButton(ScreenType::Settings, "SettingBtn");
}

void MainMenuManager::OnGoldPopup() {
    OpenFromButton(ScreenType::GoldPopup, "GoldPopup");
}

void MainMenuManager::OnCashPopup() {
    OpenFromButton(ScreenType::cashPopup, "CashPopup");
}

// Loads nothing itself; it only switches to the Loading screen, with the play sound in place of
// the usual click.
void MainMenuManager::StartLvl() {
    ClickSound(kPlaySound);
    SetScreen(ScreenType::Loading);
    Adverts::ShowBanner();
}

void MainMenuManager::OnExitButtonYes() {
    dv::Engine::Current().RequestQuit();
}

void MainMenuManager::OnRateUsClick() {
    ClickSound(kClickSound);
    StorePage::Open();
}

void MainMenuManager::OnPrivacyPolicyButton() {
    ClickSound(kClickSound);
    PrivacyPage::Open();
}

// Both panels are judged against the same gold reading. Call this after any change to gold or to
// either level, since the video controls depend on both.
void MainMenuManager::SetDamageAndZoomUpgrade() {
    const Controller* profile = Profile();
    if (profile == nullptr) return;
    const int gold = profile->Gold();
    const int damage = profile->Damagelvl();
    ShowUpgrade(damage, DamagePrice(damage), gold, DamageNextLvl, DamageReqCoins, DamagefillBar,
                DamageWatchAd);
    const int zoom = profile->Zoomlvl();
    ShowUpgrade(zoom, ZoomPrice(zoom), gold, ZoomNextLvl, ZoomReqCoins, ZoomfillBar, ZoomWatchAd);
}

// For damage level 6 the price is 1200 and the bar stands at 6 / 30 = 0.2. With 1000 gold the
// video control shows; with exactly 1200 it hides, as the gold then covers the price.
void MainMenuManager::ShowUpgrade(int level, int price, int gold,
                                  const dv::Ref<dv::Text>& levelText,
                                  const dv::Ref<dv::Text>& priceText,
                                  const dv::Ref<dv::Image>& fillBar,
                                  const dv::Ref<dv::GameObject>& watchAd) const {
    SetText(levelText, "LVL." + std::to_string(level));
    SetText(priceText, Amount(price));
    if (fillBar) fillBar->SetFillAmount(static_cast<float>(level) / kFullBarLevel);
    SetActive(watchAd, gold < price);
}

// The member pointers let BuyUpgrade and its video callback serve both upgrades with one piece of
// code; only this record differs between damage and zoom.
void MainMenuManager::OnClickDamageUpgrade(bool WatchAd) {
    BuyUpgrade({&Controller::Damagelvl, &Controller::SetDamagelvl, &MainMenuManager::DamagePrice,
                &MainMenuManager::DamageWatchAd, "OnDamageUpgrade"},
               WatchAd);
}

void MainMenuManager::OnClickZoomUpgrade(bool WatchAd) {
    BuyUpgrade({&Controller::Zoomlvl, &Controller::SetZoomlvl, &MainMenuManager::ZoomPrice,
                &MainMenuManager::ZoomWatchAd, "OnZoomUpgrade"},
               WatchAd);
}

void MainMenuManager::BuyUpgrade(const Upgrade& upgrade, bool watchAd) {
    Controller* profile = Profile();
    if (profile == nullptr) return;
    if (watchAd) {
        // The callback can run after this method has returned and even after the menu has gone. It
        // therefore copies the upgrade record, holds the menu through a Ref that is tested, and
        // fetches the Controller afresh.
        const dv::Ref<MainMenuManager> self(this);
        profile->RewardedVideo(
            [self, upgrade](bool watched) {
                Controller* saved = Controller::Instance.Get();
                if (!watched || saved == nullptr) return;
                (saved->*upgrade.set)((saved->*upgrade.level)() + 1);
                // The level has already been saved by now, so a menu that has gone costs the
                // player only the effect and the sound.
                if (self) self->CelebrateUpgrade(self.Get()->*upgrade.watchAd);
            },
            upgrade.placement);
        return;
    }
    // The paid button shows only while the gold covers the price: no balance check here.
    const int level = (profile->*upgrade.level)();
    // Charges for the level held before the purchase: at damage level 4 it takes 800 gold and then
    // stores level 5. Going through SetGold rather than AddGold means this spend earns no XP.
    profile->SetGold(ClampedInt(std::int64_t{profile->Gold()} - upgrade.price(level)));
    (profile->*upgrade.set)(level + 1);
    CelebrateUpgrade(this->*upgrade.watchAd);
}

// Must follow the profile writes, because the panels and the gold counter are redrawn from the
// saved values.
void MainMenuManager::CelebrateUpgrade(const dv::Ref<dv::GameObject>& watchAd) {
    SetDamageAndZoomUpgrade();
    PlayPowerUpEffect(watchAd);
    UpdateEeconomy(1);
    ClickSound(kUpgradeSound);
}

void MainMenuManager::PlayPowerUpEffect(const dv::Ref<dv::GameObject>& at) {
    if (!UiPowerUpEffect || !at) return;
    auto* effect = UiPowerUpEffect->GetComponent<dv::RectTransform>();
    const auto* place = at->GetComponent<dv::RectTransform>();
    const auto* parent = UiPowerUpEffect->ParentObject() != nullptr
                             ? UiPowerUpEffect->ParentObject()->GetComponent<dv::RectTransform>()
                             : nullptr;
    if (effect == nullptr || place == nullptr || parent == nullptr) return;
    // The video control may be hidden by now; its rectangle is still where the upgrade is.
    const dv::Rect target = place->GetRect();
    // With both anchors on the parent's lower corner, the position is an offset from that corner.
    // A target centred at (300, 200) in a parent whose minimum is (100, 50) gives (200, 150).
    effect->anchorMin = effect->anchorMax = dv::Vector2(0.0f);
    effect->anchoredPosition = target.Center() - parent->GetRect().Min();
    UiPowerUpEffect->SetActive(true);
    dv::Image* flash = UiPowerUpEffect->GetComponent<dv::Image>();
    if (flash == nullptr) return;
    // Tweens left from an earlier flash would go on writing the same alpha and size, so they are
    // stopped before new ones start.
    dv::Tween::KillAll(*UiPowerUpEffect);
    // The fade leaves the image at alpha 0, so without this reset a second flash would be
    // invisible.
    flash->SetAlpha(1.0f);
    const dv::Vector2 size = effect->sizeDelta;
    const dv::Ref<dv::GameObject> shown = UiPowerUpEffect;
    // Puts the starting size back for the next flash and hides the object. The Ref is tested first
    // because effect is a plain pointer into that object.
    dv::Tween::Fade(*flash, 0.0f, kPowerUpSeconds).OnComplete([shown, effect, size] {
        if (!shown) return;
        effect->sizeDelta = size;
        shown->SetActive(false);
    });
    // Only the width is tweened, and the height follows by the same ratio: a 100 × 40 effect ends
    // at 250 × 100. The starting width must not be zero, as it is the divisor.
    dv::Tween::Float(
        flash, [effect] { return effect->sizeDelta.x; },
        [effect, size](float width) { effect->sizeDelta = size * (width / size.x); },
        size.x * kPowerUpGrowth, kPowerUpSeconds);
}

// The amount is carried into the callback and also names the placement, so 500 gives "Gold500".
void MainMenuManager::WatchMultipleVideosForCoins(int amount) {
    Controller* profile = Profile();
    if (profile == nullptr) return;
    const dv::Ref<MainMenuManager> self(this);
    profile->RewardedVideo(
        [self, amount](bool watched) {
            // A step toward the reward counts only where the menu can say so.
            if (self) self->ShowGoldVideoDialog(watched, amount);
        },
        "Gold" + std::to_string(amount));
}

void MainMenuManager::ShowGoldVideoDialog(bool watched, int amount) {
    Controller* profile = Profile();
    if (profile == nullptr) return;
    if (!watched) {
        // A video that was not watched leaves the counter alone, so steps already earned are kept.
        profile->ShowDialog("Video Not Available", "Check your internet connection and try again .",
                            "OK", {}, false);
        return;
    }
    // The count lives in the profile and is shared by all amounts: the amount passed with the
    // third video is the one paid. Starting from 0, the first video leaves 2 to go, the second 1,
    // and the third pays and resets the count.
    profile->SetGoldAdCounter(profile->GoldAdCounter() + 1);
    std::string message;
    if (profile->GoldAdCounter() >= kGoldVideosPerReward) {
        // A positive amount, so AddGold refreshes the counter and the upgrade panels but grants no
        // XP.
        AddGold(amount);
        profile->SetGoldAdCounter(0);
        message = "You just get <color=\"red\">" + std::to_string(amount) + "</color> Coins";
    } else {
        message = "You just need to watch " +
                  std::to_string(kGoldVideosPerReward - profile->GoldAdCounter()) +
                  " Ads to get <color=\"red\">" + std::to_string(amount) + "</color> Coins";
    }
    profile->ShowDialog("Congratulation !", message, "CLAIM", {}, false);
    // The store opens at the top of its list; so does it after a reward.
    if (storeUI) storeUI->ScrollToTop();
}

}  // namespace QX
