#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"
#include "game/profile/Level.h"

namespace QX {

// The level table the profile store holds, set by the boot scene's data.
struct bl_LevelData {
    std::vector<Level> Levels;                     // one per level index 0..9
    std::vector<dv::Ref<dv::GameObject>> Enemies;  // design list; nothing reads it

    static void Describe(dv::FieldTable<bl_LevelData>& f) {
        f.Add("Levels", &bl_LevelData::Levels);
        f.Add("Enemies", &bl_LevelData::Enemies);
    }
};

}  // namespace QX
