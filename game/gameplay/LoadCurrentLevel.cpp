/*
 * Loads the scene whose build index is saved under "levelno" as soon as the object starts, or
 * scene 1 if none is saved, overwriting any LevelNo set beforehand.
 */
#include "game/gameplay/LoadCurrentLevel.h"

#include "engine/core/SceneManager.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"

namespace QX {

namespace {
constexpr int kFirstLevelScene = 1;
}  // namespace

void LoadCurrentLevel::Describe(dv::FieldTable<LoadCurrentLevel>& f) {
    f.Add("LevelNo", &LoadCurrentLevel::LevelNo);
}

void LoadCurrentLevel::Start() {
    // The key ButtonManager writes.
    LevelNo = dv::SavedData::GetInt("levelno", kFirstLevelScene);
    dv::SceneManager::LoadScene(LevelNo);
}

}  // namespace QX
