/*
 * Puts a click listener on the Button of the same object and passes each click to the main menu
 * that is current at that moment, so the menu need not exist yet at Awake.
 */
#include "game/frontend/GoldVideosButton.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/frontend/MainMenuManager.h"

namespace QX {

void GoldVideosButton::Describe(dv::FieldTable<GoldVideosButton>& f) {
    f.Add("amount", &GoldVideosButton::amount);
}

void GoldVideosButton::Awake() {
    auto* button = GetComponent<dv::Button>();
    if (button == nullptr) {
        spdlog::warn("GoldVideosButton on '{}' has no Button to listen to", GetGameObject().Name());
        return;
    }
    const dv::Ref<GoldVideosButton> self(this);
    // The listener can outlive this component, hence the test of self before amount is read.
    button->OnClick().AddListener([self] {
        MainMenuManager* menu = MainMenuManager::Current();
        if (self && menu != nullptr) menu->WatchMultipleVideosForCoins(self->amount);
    });
}

}  // namespace QX
