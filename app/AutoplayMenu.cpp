/*
 * Tells the menu is ready by its manager first, then its play button.
 */
#include "app/AutoplayMenu.h"

#include "app/ScreenHand.h"
#include "game/frontend/MainMenuManager.h"

namespace dv::app {

bool AutoplayMenu::Reached() {
    return QX::MainMenuManager::Current() != nullptr &&
           ScreenHand::CanPress("MainScreen/PlayButton");
}

}  // namespace dv::app
