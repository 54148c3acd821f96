#pragma once

namespace dv::app {

// What the built-in player did in one level: one printed row.
struct AutoplayRow {
    int level = 0;        // the shown number: index + LevelMultiplier + 1
    int index = 0;        // level index 0..9
    bool loaded = false;  // false when the level's scene did not load
    bool ended = false;   // false when the level ran out of time (or did not load)
    bool won = false;
    float seconds = 0.0f;  // game time from the level's start to its end
    int shots = 0;
    int hits = 0;
    int headHits = 0;
    int hitsTaken = 0;
};

}  // namespace dv::app
