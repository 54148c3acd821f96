#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/profile/DialogBox.h"
#include "game/profile/MainMenuHost.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace dv::test {

// The main menu as the armoury and the store reach it: balances changed through the profile
// with the counters' texts refreshed, and a record of what was asked of it.
class MenuStandIn : public QX::MainMenuHost {
public:
    Ref<Text> goldText;
    Ref<Text> cashText;
    Ref<QX::DialogBox> dialog;

    std::vector<int> goldAdded;
    std::vector<int> cashAdded;
    std::vector<int> refreshed;  // UpdateEeconomy's indices
    int goldPopups = 0;

    static void Describe(FieldTable<MenuStandIn>& f);

    QX::DialogBox* GetDialogBox() override { return dialog.Get(); }
    void AddGold(int value) override;
    void AddCash(int value) override;
    void UpdateEeconomy(int index) override;
    void OnGoldPopup() override { ++goldPopups; }

protected:
    void Awake() override;
};

}  // namespace dv::test
