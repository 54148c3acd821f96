#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QX {

class DialogBox;

// What the profile's economy operations need of the main menu: its dialog and its gold entry
// point, which also refreshes the counters. The menu's controller derives from it and sets
// Instance when it wakes; a menu whose scene was unloaded tests false.
class MainMenuHost : public dv::Behaviour {
public:
    static dv::Ref<MainMenuHost> Instance;

    // The menu's dialog, or nullptr when its scene has none.
    virtual DialogBox* GetDialogBox() = 0;
    // Gold += VALUE (negative to spend), with the menu's counters refreshed.
    virtual void AddGold(int value) = 0;
    // Cash += VALUE (negative to spend), with the menu's counters refreshed.
    virtual void AddCash(int value) = 0;
    // Refreshes the counters: 2 the cash texts, 1 the gold text; other indices do nothing.
    virtual void UpdateEeconomy(int index) = 0;
    // Opens the not-enough-gold pop-up.
    virtual void OnGoldPopup() = 0;
};

}  // namespace QX
