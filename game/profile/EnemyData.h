#pragma once

#include "engine/sceneio/FieldTable.h"

namespace QX {

// One enemy a level's kill counter waits for; only how many a level lists matters.
struct EnemyData {
    static void Describe(dv::FieldTable<EnemyData>&) {}
};

}  // namespace QX
