/*
 * Fills the component registry with the game's types, so that a name in scene data can lead to a
 * C++ class. The services are registered here by name; the profile, gameplay, opponent and
 * frontend groups each bring their own function, called in turn from RegisterGameComponents.
 */
#include "game/GameComponents.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/frontend/FrontendComponents.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/opponents/OpponentComponents.h"
#include "game/profile/Controller.h"
#include "game/profile/DialogBox.h"
#include "game/profile/ProfileComponents.h"
#include "game/services/AdMob.h"
#include "game/services/AdsManager.h"
#include "game/services/Adscaller_KV.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Data_KV.h"
#include "game/services/firebasecall.h"

namespace QX {

namespace {

void RegisterServices(dv::ComponentRegistry& registry) {
    // The string is what scene data spells, separate from the class name: renaming a class must
    // leave it alone, or scenes that use it no longer match.
    registry.Register<Controller>("Controller");
    registry.Register<DialogBox>("DialogBox");
    registry.Register<AnalyticsManager>("AnalyticsManager");
    registry.Register<firebasecall>("firebasecall");
    registry.Register<Data_KV>("Data_KV");
    registry.Register<Adscaller_KV>("Adscaller_KV");
    registry.Register<AdsManager>("AdsManager");
    registry.Register<AdMob>("AdMob");
}

}  // namespace

void RegisterGameComponents(dv::ComponentRegistry& registry) {
    RegisterServices(registry);
    RegisterProfileComponents(registry);
    RegisterGameplayComponents(registry);
    RegisterOpponentComponents(registry);
    RegisterFrontendComponents(registry);
}

}  // namespace QX
