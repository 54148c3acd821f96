/*
 * Runs the armoury: it wires the buttons, switches tabs, keeps the cards in step with the saved
 * selection and sells the random unlock. Ownership and selection live in saved data, which the
 * cards write; OnClickShopItem then makes every card redraw itself from there. A random unlock
 * draws its winner at the press, flashes cards in a routine, then unlocks the winner and takes the
 * price. Whether the unlock button is shown depends on the cards left to draw and on the tab,
 * while whether it can be pressed depends on the cash.
 */
#include "game/frontend/ShopController.h"

#include <spdlog/spdlog.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Button.h"
#include "game/frontend/MenuWallet.h"
#include "game/frontend/ShopItem.h"
#include "game/frontend/SoundController.h"
#include "game/frontend/StoreUI.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/ClampedInt.h"
#include "game/profile/Controller.h"

namespace QX {

namespace {

constexpr int kSpecialTab = 1;
constexpr int kTabClick = 0;
constexpr int kSelectionClick = 1;

using dv::SetActive;

void Click(int index) {
    if (SoundController::Instance) SoundController::Instance->Click(index);
}

// Without a Controller the balance counts as 0, which keeps the random unlock unusable.
int Cash() {
    return Controller::Instance ? Controller::Instance->Cash() : 0;
}

}  // namespace

// availableOnRandomUnlock is left out because it is worked out from the cards at run time.
void ShopController::Describe(dv::FieldTable<ShopController>& f) {
    f.Add("shopItems", &ShopController::shopItems);
    f.Add("RandomUnlockBtn", &ShopController::RandomUnlockBtn);
    f.Add("MenuTabsSelectedImg", &ShopController::MenuTabsSelectedImg);
    f.Add("MenuObjects", &ShopController::MenuObjects);
    f.Add("animationWait", &ShopController::animationWait);
    f.Add("MenuTabs", &ShopController::MenuTabs);
    f.Add("freeCashButton", &ShopController::freeCashButton);
    f.Add("freeCashAmount", &ShopController::freeCashAmount);
    f.Add("player", &ShopController::player);
}

void ShopController::Awake() {
    // The buttons may outlive the armoury: the listeners hold it by a reference that tests false.
    const dv::Ref<ShopController> self(this);
    for (std::size_t i = 0; i < MenuTabs.size(); ++i) {
        if (!MenuTabs[i]) continue;
        // The index is captured by value, so each listener keeps its own tab after the loop has
        // moved on.
        MenuTabs[i]->OnClick().AddListener([self, i] {
            if (self) self->OnClickMenu(static_cast<int>(i));
        });
    }
    if (RandomUnlockBtn) {
        RandomUnlockBtn->OnClick().AddListener([self] {
            if (self) self->OnClickRandomPurchaseBtn();
        });
    }
    if (freeCashButton) {
        freeCashButton->OnClick().AddListener([self] {
            if (self) self->OnGetFreeCash(self->freeCashAmount);
        });
    }
}

void ShopController::OnEnable() {
    RefreshRandomUnlockUsable();
    // Opening the screen takes the same path as a card tap, so it also plays the selection click
    // and sets "SpecialWeapon" to 0.
    OnClickShopItem();
    // The armoury's one-time gift belongs to the store, which may not have opened yet.
    if (StoreUI* store = FindObjectOfType<StoreUI>(true)) store->ConnectShopMenuGift();
}

void ShopController::Start() {
    for (const dv::Ref<ShopItem>& card : Candidates()) availableOnRandomUnlock.push_back(card);
    if (availableOnRandomUnlock.empty()) {
        ShowRandomUnlock(false);
        return;
    }
    ShowRandomUnlock(true);
    RefreshRandomUnlockUsable();
}

std::vector<dv::Ref<ShopItem>> ShopController::Candidates() const {
    std::vector<dv::Ref<ShopItem>> candidates;
    for (const dv::Ref<ShopItem>& card : shopItems) {
        // IsUnlocked on a card is read from saved data when the card is enabled, so the answer is
        // only as fresh as that flag.
        if (card && card->IsRandomUnlockCandidate()) candidates.push_back(card);
    }
    return candidates;
}

void ShopController::ShowRandomUnlock(bool shown) {
    if (RandomUnlockBtn) RandomUnlockBtn->GetGameObject().SetActive(shown);
}

void ShopController::RefreshRandomUnlockUsable() {
    // The limit itself counts: 300 cash makes the button usable, 299 does not.
    if (RandomUnlockBtn) RandomUnlockBtn->interactable = Cash() >= kRandomUnlockMinimumCash;
}

void ShopController::OnClickShopItem() {
    for (const dv::Ref<ShopItem>& card : shopItems) {
        // Despite its name the call also selects: each card compares itself with the saved index,
        // so exactly the matching ones show their frame.
        if (card) card->SetUnselected();
    }
    Click(kSelectionClick);
    // Cleared before SetWeapon, so the player's refresh runs with the new value already stored.
    dv::SavedData::SetInt("SpecialWeapon", 0);
    if (PlayerController* carrier = Player()) carrier->SetWeapon();
}

PlayerController* ShopController::Player() {
    if (player) return player.Get();
    // The found player is not kept in the field, so the search runs again at the next call.
    return FindObjectOfType<PlayerController>(true);
}

void ShopController::OnClickRandomPurchaseBtn() {
    // Rebuilt at each press, since cards may have been unlocked after the list was last filled.
    availableOnRandomUnlock = Candidates();
    const int count = static_cast<int>(availableOnRandomUnlock.size());
    if (count == 0) {
        // The button hides with the last candidate; a press that still arrives draws nothing.
        ShowRandomUnlock(false);
        return;
    }
    // The upper bound is not drawn: three candidates give 0, 1 or 2, each a valid index.
    const int winner = dv::Random::Range(0, count);
    // The routine takes its own copy of the list, so a tab click that refills
    // availableOnRandomUnlock during the flashing cannot shift the winner's index.
    StartRoutine(UnlockAnimation(availableOnRandomUnlock, winner));
    // With a single candidate this press takes the last card, so nothing is left to offer.
    if (count <= 1) ShowRandomUnlock(false);
}

dv::Routine ShopController::UnlockAnimation(std::vector<dv::Ref<ShopItem>> candidates, int winner) {
    // Blocks another press while the cards flash; the refresh at the end decides from the new
    // balance whether the button works again.
    if (RandomUnlockBtn) RandomUnlockBtn->interactable = false;
    const int count = static_cast<int>(candidates.size());
    // Twenty flashes of 0.1 seconds, the default, take about two seconds. Each is drawn on its
    // own, so the same card can flash twice running.
    for (int flash = 0; flash < kRandomUnlockFlashes; ++flash) {
        const dv::Ref<ShopItem> shown =
            candidates[static_cast<std::size_t>(dv::Random::Range(0, count))];
        // A card may disappear during the wait, so it is tested again before its frame is hidden.
        if (shown) shown->ShowSelectedImage(true);
        co_await dv::WaitForSeconds(animationWait);
        if (shown) shown->ShowSelectedImage(false);
    }
    // The draw made at the click wins, whatever the flashes showed.
    if (const dv::Ref<ShopItem>& card = candidates[static_cast<std::size_t>(winner)]) {
        // This also equips the weapon and has the controller, when the card has one, redraw all
        // the frames the flashing left changed.
        card->SetItemUnlock();
    }
    // A balance of 300 leaves 50. The sum is done in 64 bits so that it cannot overflow before
    // ClampedInt turns it back into an int.
    if (Controller::Instance) {
        // Written straight to the profile: the random unlock gives no spend XP.
        Controller::Instance->SetCash(
            ClampedInt(std::int64_t{Controller::Instance->Cash()} - kRandomUnlockPrice));
    }
    MenuWallet::RefreshCash();
    RefreshRandomUnlockUsable();
}

void ShopController::OnClickMenu(int index) {
    // Everything goes off first, so at most one highlight and one page stay on.
    for (const auto& highlight : MenuTabsSelectedImg) SetActive(highlight, false);
    for (const auto& page : MenuObjects) SetActive(page, false);
    const auto at = static_cast<std::size_t>(index);
    // The two lists are checked separately because they may differ in length; an index outside
    // both leaves every tab hidden.
    if (index >= 0 && at < MenuTabsSelectedImg.size()) SetActive(MenuTabsSelectedImg[at], true);
    if (index >= 0 && at < MenuObjects.size()) SetActive(MenuObjects[at], true);
    ShowRandomUnlock(false);
    // The special tab never shows the random unlock; other tabs show it while a candidate remains.
    if (index != kSpecialTab) {
        availableOnRandomUnlock = Candidates();
        ShowRandomUnlock(!availableOnRandomUnlock.empty());
    }
    Click(kTabClick);
}

void ShopController::OnGetFreeCash(int amount) {
    if (!Controller::Instance) {
        spdlog::error("ShopController: no Controller to ask for a rewarded video");
        return;
    }
    // The answer may come after the armoury has gone. The cash goes to the Controller either way,
    // and only the button refresh needs the armoury.
    const dv::Ref<ShopController> self(this);
    Controller::Instance->RewardedVideo(
        [self, amount](bool earned) {
            // The Controller is tested again because this runs later than the check made before
            // the request.
            if (!earned || !Controller::Instance) return;
            Controller::Instance->SetCash(
                ClampedInt(std::int64_t{Controller::Instance->Cash()} + amount));
            MenuWallet::RefreshCash();
            if (self) self->RefreshRandomUnlockUsable();
        },
        "FreeCash" + std::to_string(amount));
}

}  // namespace QX
