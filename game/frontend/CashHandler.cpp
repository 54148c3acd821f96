/*
 * Exchanges gold for cash at the press of a button. Awake hooks CheckCash to the button on the
 * same object; CheckCash compares the stored gold with the price, then either opens the gold popup
 * or pays out through the menu and shows the coin animation.
 */
#include "game/frontend/CashHandler.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/profile/Controller.h"
#include "game/profile/MainMenuHost.h"

namespace QX {

void CashHandler::Describe(dv::FieldTable<CashHandler>& f) {
    f.Add("CollectedCoins", &CashHandler::CollectedCoins);
    f.Add("TotalCashGain", &CashHandler::TotalCashGain);
    f.Add("EventIndexCash", &CashHandler::EventIndexCash);
    f.Add("goldPrice", &CashHandler::goldPrice);
}

void CashHandler::Awake() {
    auto* button = GetComponent<dv::Button>();
    if (button == nullptr) return;
    const dv::Ref<CashHandler> self(this);
    button->OnClick().AddListener([self] {
        // The price is read at the click, so a goldPrice changed after Awake counts.
        if (self) self->CheckCash(self->goldPrice);
    });
}

void CashHandler::CheckCash(int amount) {
    // The exchange is a menu button: without the menu there is no counter to pay into.
    if (!MainMenuHost::Instance || !Controller::Instance) {
        spdlog::error("CashHandler: no main menu or profile store for the exchange");
        return;
    }
    MainMenuHost& menu = *MainMenuHost::Instance;
    // Gold equal to the price is enough: 500 held against a price of 500 goes through and leaves
    // 0.
    if (Controller::Instance->Gold() < amount) {
        menu.OnGoldPopup();
        return;
    }
    menu.AddCash(TotalCashGain);
    menu.AddGold(-amount);
    if (CollectedCoins) CollectedCoins->SetActive(true);
}

}  // namespace QX
