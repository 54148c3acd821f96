/*
 * Fills the store's slots from the Controller's packs and pays two one-time cash gifts, each
 * remembered under its own saved key. Awake wires the gift buttons, then Start fills the slots and
 * disables gifts already taken. The armoury's gift can also be wired earlier through
 * ConnectShopMenuGift, whose flag keeps a later call from adding the listener again. A claim pays
 * through MenuWallet, disables the buttons, saves the key, shows the cash animation and reports
 * the event.
 */
#include "game/frontend/StoreUI.h"

#include <spdlog/spdlog.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/frontend/MenuWallet.h"
#include "game/frontend/StoreItem.h"
#include "game/profile/Controller.h"
#include "game/services/Adverts.h"
#include "game/services/AnalyticsManager.h"

namespace QX {

using dv::SavedData;

namespace {

// Each key holds 1 once its gift is taken and reads as 0 when absent, so renaming one would offer
// the gift again to players who already had it.
constexpr std::string_view kStoreGiftTaken = "IsFreeCashTaken";
constexpr std::string_view kShopMenuGiftTaken = "IsFreeCashTaken_Shop";
// Beyond the top value 1, so the list is at its top end whatever its length.
constexpr float kTopOfList = 50.0f;

using dv::SetActive;

// The button of GIFT's first child, or nullptr.
dv::Button* FirstChildButton(const dv::Button& gift) {
    const dv::Transform& transform = gift.GetGameObject().GetTransform();
    if (transform.ChildCount() == 0) return nullptr;
    return transform.GetChild(0)->GetGameObject().GetComponent<dv::Button>();
}

// Both buttons get the same claim, so a tap on either one pays the gift.
void ListenToGift(const dv::Ref<dv::Button>& gift, const std::function<void()>& claim) {
    if (!gift) return;
    gift->OnClick().AddListener(claim);
    if (dv::Button* inner = FirstChildButton(*gift)) inner->OnClick().AddListener(claim);
}

// Has to cover the same two buttons as ListenToGift; one left usable could claim the gift a second
// time.
void MakeUnusable(const dv::Ref<dv::Button>& gift) {
    if (!gift) return;
    gift->interactable = false;
    if (dv::Button* inner = FirstChildButton(*gift)) inner->interactable = false;
}

void StopShine(const dv::Ref<dv::Button>& gift) {
    if (!gift) return;
    if (dv::Transform* shine = gift->GetGameObject().GetTransform().Find("Shine")) {
        shine->GetGameObject().SetActive(false);
    }
}

// A missing analytics service only logs a warning, so the claim itself is unaffected.
void Report(const std::string& event) {
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->CustomOtherEvent(event);
    } else {
        spdlog::warn("No AnalyticsManager: {} not reported", event);
    }
}

}  // namespace

void StoreUI::Describe(dv::FieldTable<StoreUI>& f) {
    f.Add("ItemsList", &StoreUI::ItemsList);
    f.Add("freeCashBtn", &StoreUI::freeCashBtn);
    f.Add("freeCashBtn_ShopMenu", &StoreUI::freeCashBtn_ShopMenu);
    f.Add("freeImgShop", &StoreUI::freeImgShop);
    f.Add("cash", &StoreUI::cash);
    f.Add("flare", &StoreUI::flare);
    f.Add("scroll", &StoreUI::scroll);
    f.Add("freeCashAmount", &StoreUI::freeCashAmount);
    f.Add("freeCashAmount_ShopMenu", &StoreUI::freeCashAmount_ShopMenu);
}

void StoreUI::Awake() {
    const dv::Ref<StoreUI> self(this);
    ListenToGift(freeCashBtn, [self] {
        if (self) self->FreeCash(self->freeCashAmount);
    });
    ConnectShopMenuGift();
}

void StoreUI::ConnectShopMenuGift() {
    if (!shopMenuGiftConnected) {
        // Set even when the button is missing, so freeCashBtn_ShopMenu must be assigned before the
        // first call.
        shopMenuGiftConnected = true;
        // The button sits on another screen and may outlast this one, hence the test of self in
        // the listener.
        const dv::Ref<StoreUI> self(this);
        ListenToGift(freeCashBtn_ShopMenu, [self] {
            if (self) self->FreCash_Shop(self->freeCashAmount_ShopMenu);
        });
    }
    // Outside the flag's test, so each call refreshes the taken look.
    if (SavedData::GetInt(kShopMenuGiftTaken, 0) == 1) ShowShopMenuGiftTaken();
}

void StoreUI::OnEnable() {
    ScrollToTop();
}

void StoreUI::Start() {
    Adverts::HideMobileBanner();
    ShowPacks();
    if (SavedData::GetInt(kStoreGiftTaken, 0) == 1) {
        MakeUnusable(freeCashBtn);
        spdlog::info("POPUP");
    }
    // Awake has already made this check through ConnectShopMenuGift; repeating it is harmless
    // because it only sets the same states again.
    if (SavedData::GetInt(kShopMenuGiftTaken, 0) == 1) ShowShopMenuGiftTaken();
}

void StoreUI::ShowPacks() {
    if (!Controller::Instance) {
        spdlog::error("StoreUI: no Controller, so no packs to show");
        return;
    }
    const std::vector<Pack>& packs = Controller::Instance->Packs;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const Pack& pack = packs[i];
        // A negative ID turns into a huge number in this cast, so the test below also checks the
        // sign of the ID itself.
        const auto slot = static_cast<std::size_t>(pack.ID);
        if (pack.ID < 0 || slot >= ItemsList.size() || !ItemsList[slot]) {
            spdlog::warn("StoreUI: pack {} names slot {}, which the store does not have", pack.Name,
                         pack.ID);
            continue;
        }
        StoreItem& item = *ItemsList[slot];
        item.GetGameObject().SetName(pack.Name);
        // Show gets the position in Packs, not the slot. A pack at position 0 with ID 3 fills
        // ItemsList[3] but is shown with index 0. The price text is used only when the pack is not
        // advert-priced.
        item.Show(static_cast<int>(i),
                  Controller::GetArrangeAmount(StoreItem::DecimalText(pack.Price)), pack.Value);
    }
}

// Shared by a fresh claim and by later visits, so both leave the armoury's gift looking the same.
void StoreUI::ShowShopMenuGiftTaken() {
    MakeUnusable(freeCashBtn_ShopMenu);
    StopShine(freeCashBtn_ShopMenu);
    SetActive(freeImgShop, true);
}

// Does not read the saved key itself: the disabled buttons are what limit the gift to one payment,
// so call this only from them. The same holds for FreCash_Shop.
void StoreUI::FreeCash(int amount) {
    MenuWallet::AddCash(amount);
    MakeUnusable(freeCashBtn);
    SavedData::SetInt(kStoreGiftTaken, 1);
    SetActive(cash, true);
    Report("FreeCash_" + std::to_string(amount));
}

void StoreUI::FreCash_Shop(int amount) {
    MenuWallet::AddCash(amount);
    ShowShopMenuGiftTaken();
    SavedData::SetInt(kShopMenuGiftTaken, 1);
    SetActive(cash, true);
    Report("FreeCashShop_" + std::to_string(amount));
}

void StoreUI::ScrollToTop() {
    if (scroll) scroll->SetVerticalNormalizedPosition(kTopOfList);
}

}  // namespace QX
