/*
 * Moves the player between levels, using the level number directly as the scene to load. Start
 * takes levelNo from the Controller, NextLevel advances and saves it, and Restart loads it again,
 * so Start has to run before either button is used.
 */
#include "game/gameplay/ButtonManager.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Text.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/PrivacyPage.h"
#include "game/profile/Controller.h"

namespace QX {

namespace {
constexpr int kOrderedLevels = 30;

void ShowNumber(const std::vector<dv::Ref<dv::Text>>& labels, std::size_t index, int number) {
    if (index < labels.size() && labels[index]) labels[index]->text = std::to_string(number);
}

// The cross-promotion service that showed an advert after a level load is not built yet.
void SkipLevelAdvert() {
    spdlog::info("No cross-promotion service: the level advert is skipped");
}
}  // namespace

void ButtonManager::Describe(dv::FieldTable<ButtonManager>& f) {
    f.Add("levelShowNo", &ButtonManager::levelShowNo);
    f.Add("levelNo", &ButtonManager::levelNo);
    f.Add("levelText", &ButtonManager::levelText);
}

void ButtonManager::Start() {
    DV_ASSERT(Controller::Instance, "ButtonManager needs the Controller");
    // Replaces whatever levelNo the scene data gave. The labels count from one: a levelNo of 4
    // shows 5 and 6.
    levelNo = Controller::Instance->CurrentLevel() + Controller::Instance->LevelMultiplier();
    ShowNumber(levelText, 0, levelNo + 1);
    ShowNumber(levelText, 1, levelNo + 2);
}

void ButtonManager::NextLevel() {
    AudioManager::PlayIfPresent("Button");
    // Tests levelShowNo before it is raised: at 29 the next level is still levelNo + 1, and from
    // 30 on it is a random pick. levelShowNo keeps counting, so the order does not resume.
    levelNo = levelShowNo < kOrderedLevels ? levelNo + 1 : dv::Random::Range(0, kOrderedLevels);
    ++levelShowNo;
    // Both numbers are stored before the load is requested, so the choice is on record when the
    // scene changes.
    dv::SavedData::SetInt("levelno", levelNo);
    dv::SavedData::SetInt("levelshowno", levelShowNo);
    dv::SceneManager::LoadScene(levelNo);
    SkipLevelAdvert();
}

void ButtonManager::Restart() {
    AudioManager::PlayIfPresent("Button");
    dv::SceneManager::LoadScene(levelNo);
    SkipLevelAdvert();
}

void ButtonManager::PrivacyPolicy() {
    PrivacyPage::Open();
}

}  // namespace QX
