/*
 * Sends a currency change to the live menu host if there is one, and otherwise writes it to the
 * Controller.
 */
#include "game/frontend/MenuWallet.h"

#include <spdlog/spdlog.h>

#include <cstdint>

#include "game/profile/ClampedInt.h"
#include "game/profile/Controller.h"
#include "game/profile/MainMenuHost.h"

namespace QX {

namespace {
// The index UpdateEeconomy takes for cash.
constexpr int kCashCounters = 2;
}  // namespace

// Only one branch runs, so the value is added once. Without a menu, no counter is redrawn and a
// spend earns no XP.
void MenuWallet::AddGold(int value) {
    if (MainMenuHost::Instance) {
        MainMenuHost::Instance->AddGold(value);
    } else if (Controller::Instance) {
        Controller::Instance->SetGold(
            ClampedInt(std::int64_t{Controller::Instance->Gold()} + value));
    } else {
        spdlog::error("No profile store: {} gold lost", value);
    }
}

void MenuWallet::AddCash(int value) {
    if (MainMenuHost::Instance) {
        MainMenuHost::Instance->AddCash(value);
    } else if (Controller::Instance) {
        Controller::Instance->SetCash(
            ClampedInt(std::int64_t{Controller::Instance->Cash()} + value));
    } else {
        spdlog::error("No profile store: {} cash lost", value);
    }
}

// Does nothing without a live menu.
void MenuWallet::RefreshCash() {
    if (MainMenuHost::Instance) MainMenuHost::Instance->UpdateEeconomy(kCashCounters);
}

}  // namespace QX
