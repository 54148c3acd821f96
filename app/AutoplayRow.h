#pragma once

namespace dv::app {

// What the built-in player did in one level: one printed row.
struct AutoplayRow {
    int level = 0;        // the shown number: index + LevelMultiplier + 1
    int index = 0;        // level index 0..9
    bool loaded = false;  // false when the level's scene did not load
    bool ended = false;   // false when the level ran out of time (or did not load)
    bool won = false;
    bool backInMenu = false;  // the result's panels led back to the main menu
    float seconds = 0.0f;     // game time from the level's start to its end
    int shots = 0;
    int hits = 0;
    int headHits = 0;
    int hitsTaken = 0;
    bool tookDial = false;    // the win panel's video was watched for the dial's multiple
    bool gunOffered = false;  // the progression's bar was full: its special weapon was offered
    int reward = 0;           // the level table's cash for the win
    int bonus = 0;            // cash the level paid beyond its reward (the dial's multiple)
    int cash = 0;             // the balances back in the menu
    int gold = 0;
};

}  // namespace dv::app
