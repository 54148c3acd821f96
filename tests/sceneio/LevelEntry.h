#pragma once

#include <string>

#include "engine/sceneio/FieldTable.h"

namespace dv::test {

// One row of a level table, as the game's data spells it.
struct LevelEntry {
    std::string Title;
    std::string RewardSring;
    int Reward = 0;

    static void Describe(FieldTable<LevelEntry>& f) {
        f.Add("Title", &LevelEntry::Title);
        f.Add("RewardSring", &LevelEntry::RewardSring);
        f.Add("Reward", &LevelEntry::Reward);
    }
};

}  // namespace dv::test
