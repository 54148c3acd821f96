/*
 * Ties front-end component classes to the text names under which a registry knows them.
 * RegisterFrontendComponents is the one entry point; it passes the same registry on to the two
 * local helpers, so a single call covers all the groups. Nothing is created or started here, and
 * no state is kept between calls.
 */
#include "game/frontend/FrontendComponents.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/CashCollectionControll.h"
#include "game/frontend/CashHandler.h"
#include "game/frontend/GoldVideosButton.h"
#include "game/frontend/GunsDisplayUI.h"
#include "game/frontend/LevelsHandler.h"
#include "game/frontend/Loading.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/RateUsPopUp.h"
#include "game/frontend/RotateObjectInSelection.h"
#include "game/frontend/SaveCoinStartingPos.h"
#include "game/frontend/ShopController.h"
#include "game/frontend/ShopItem.h"
#include "game/frontend/SoundComponent.h"
#include "game/frontend/SoundController.h"
#include "game/frontend/StoreItem.h"
#include "game/frontend/StoreUI.h"
#include "game/frontend/settingsManager.h"

namespace QX {

namespace {

// Reached only through RegisterFrontendComponents, so a component added here needs no other
// hook-up.
void RegisterArmoury(dv::ComponentRegistry& registry) {
    registry.Register<ShopController>("ShopController");
    registry.Register<ShopItem>("ShopItem");
    registry.Register<GunsDisplayUI>("GunsDisplayUI");
    registry.Register<RotateObjectInSelection>("RotateObjectInSelection");
}

void RegisterStore(dv::ComponentRegistry& registry) {
    registry.Register<StoreUI>("StoreUI");
    registry.Register<StoreItem>("StoreItem");
    registry.Register<CashHandler>("CashHandler");
    // The string is a key separate from the class name: renaming the class alone leaves the key as
    // it was, double l included.
    registry.Register<CashCollectionControll>("CashCollectionControll");
    registry.Register<SaveCoinStartingPos>("SaveCoinStartingPos");
}

}  // namespace

// The registry is borrowed for the length of the call.
void RegisterFrontendComponents(dv::ComponentRegistry& registry) {
    registry.Register<SoundController>("SoundController");
    registry.Register<AudioManager>("AudioManager");
    // The key keeps the small first letter of its class.
    registry.Register<settingsManager>("settingsManager");
    registry.Register<SoundComponent>("SoundComponent");
    registry.Register<MainMenuManager>("MainMenuManager");
    registry.Register<Loading>("Loading");
    registry.Register<LevelsHandler>("LevelsHandler");
    registry.Register<GoldVideosButton>("GoldVideosButton");
    RegisterArmoury(registry);
    RegisterStore(registry);
    registry.Register<RateUsPopUp>("RateUsPopUp");
}

}  // namespace QX
