#pragma once

namespace QX {

// The menu's currency changes as the armoury and the store make them: through the live main
// menu, which refreshes its counters (and gives XP for a spend), or, when the menu has gone while
// a rewarded video played, straight into the profile so that an earned reward is never lost.
class MenuWallet {
public:
    MenuWallet() = delete;

    // Gold += VALUE (negative to spend).
    static void AddGold(int value);
    // Cash += VALUE (negative to spend).
    static void AddCash(int value);
    // Asks the live menu to show the cash balance again (a change made on Controller directly).
    static void RefreshCash();
};

}  // namespace QX
