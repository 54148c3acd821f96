#pragma once

#include <string>
#include <vector>

#include "engine/sceneio/FieldTable.h"
#include "game/profile/EnemyData.h"

namespace QX {

// One row of the level table, indexed by Controller::CurrentLevel.
struct Level {
    std::string Title;                  // design title; not shown
    std::string RewardSring;            // reward text of the main menu: "500"
    int Reward = 0;                     // cash paid for winning the level
    std::vector<EnemyData> _enemyData;  // one per enemy to kill

    static void Describe(dv::FieldTable<Level>& f) {
        f.Add("Title", &Level::Title);
        f.Add("RewardSring", &Level::RewardSring);
        f.Add("Reward", &Level::Reward);
        f.Add("_enemyData", &Level::_enemyData);
    }
};

}  // namespace QX
