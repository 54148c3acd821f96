#pragma once

namespace dv::app {

// The cash the built-in player's run took and spent, booked as it goes: level rewards from the
// level table, everything else (the dial's bonus, gifts, packs, unlocks) as the balance moved.
struct AutoplayLedger {
    int startCash = 0;
    int levelRewards = 0;
    int otherGains = 0;
    int spent = 0;

    // A change of the balance made by one of the player's actions.
    void Book(int change) {
        if (change > 0) otherGains += change;
        if (change < 0) spent -= change;
    }
    // What the balance should read after everything booked.
    int Expected() const { return startCash + levelRewards + otherGains - spent; }
};

}  // namespace dv::app
