/*
 * Shows one level entry as completed, current or locked. Start reads the saved level, scrolls the
 * list, writes the caption and then calls Unlock, which needs LockingValue to be set first.
 */
#include "game/frontend/LevelsHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenuManager.h"
#include "game/profile/Controller.h"

namespace QX {

namespace {
// The list's scroll position per level index.
constexpr float kScrollPerLevel = 1.0f / 20.0f;

// Marks are optional; an unset one is skipped.
void Show(const dv::Ref<dv::Image>& mark, bool shown) {
    if (mark) mark->GetGameObject().SetActive(shown);
}
}  // namespace

void LevelsHandler::Describe(dv::FieldTable<LevelsHandler>& f) {
    f.Add("ID", &LevelsHandler::ID);
    f.Add("LockingValue", &LevelsHandler::LockingValue);
    f.Add("SelectedImage", &LevelsHandler::SelectedImage);
    f.Add("LockImage", &LevelsHandler::LockImage);
    f.Add("CompImg", &LevelsHandler::CompImg);
    f.Add("image", &LevelsHandler::image);
    f.Add("Select", &LevelsHandler::Select);
    f.Add("Lock", &LevelsHandler::Lock);
    f.Add("Comp", &LevelsHandler::Comp);
    f.Add("Label", &LevelsHandler::Label);
}

void LevelsHandler::Start() {
    const Controller* profile = Controller::Instance.Get();
    // Without a profile the level is 0, so entry 0 shows as current.
    LockingValue = profile != nullptr ? profile->CurrentLevel() : 0;
    const MainMenuManager* menu = MainMenuManager::Current();
    if (menu != nullptr && menu->Lvls) {
        // Level 7 gives 7 / 20 = 0.35. Each entry sets this same position.
        menu->Lvls->SetVerticalNormalizedPosition(static_cast<float>(LockingValue) *
                                                  kScrollPerLevel);
    }
    if (Label && profile != nullptr) {
        // ID counts from 0, hence the 1: ID 3 with a multiplier value of 10 reads LEVEL 14.
        Label->text = "LEVEL " + std::to_string(ID + profile->LevelMultiplier() + 1);
    }
    Unlock();
}

void LevelsHandler::Unlock() {
    // With LockingValue 4, entry 3 is completed and 5 is locked; entry 4 first counts as locked
    // and is corrected below.
    const bool completed = ID < LockingValue;
    Show(LockImage, !completed);
    Show(CompImg, completed);
    if (image) (completed ? Comp : Lock).ApplyTo(*image);
    Show(SelectedImage, false);
    if (ID != LockingValue) return;
    Show(LockImage, false);
    Show(SelectedImage, true);
    Show(CompImg, false);
    if (image) Select.ApplyTo(*image);
}

}  // namespace QX
