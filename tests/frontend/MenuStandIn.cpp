/*
 * Applies the menu's balance requests to the profile store itself, so a test can compare what was
 * asked, what was stored and what the counters show.
 */
#include "tests/frontend/MenuStandIn.h"

#include "engine/sceneio/FieldTable.h"
#include "game/profile/Controller.h"

namespace dv::test {

using QX::Controller;

void MenuStandIn::Describe(FieldTable<MenuStandIn>& f) {
    f.Add("goldText", &MenuStandIn::goldText);
    f.Add("cashText", &MenuStandIn::cashText);
    f.Add("dialog", &MenuStandIn::dialog);
}

void MenuStandIn::Awake() {
    if (!Instance) Instance = this;
    UpdateEeconomy(1);
    UpdateEeconomy(2);
    // Awake's own two refreshes go through the same record, so it is emptied to leave only later
    // ones.
    refreshed.clear();
}

void MenuStandIn::AddGold(int value) {
    goldAdded.push_back(value);
    Controller::Instance->SetGold(Controller::Instance->Gold() + value);
    UpdateEeconomy(1);
}

void MenuStandIn::AddCash(int value) {
    cashAdded.push_back(value);
    Controller::Instance->SetCash(Controller::Instance->Cash() + value);
    UpdateEeconomy(2);
}

void MenuStandIn::UpdateEeconomy(int index) {
    refreshed.push_back(index);
    // 1 is gold and 2 is cash; an unwired text is skipped, yet its index is still recorded.
    if (index == 1 && goldText) goldText->text = Controller::Instance->GetGold();
    if (index == 2 && cashText) cashText->text = Controller::Instance->GetCash();
}

}  // namespace dv::test
