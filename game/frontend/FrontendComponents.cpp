#include "game/frontend/FrontendComponents.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/GoldVideosButton.h"
#include "game/frontend/LevelsHandler.h"
#include "game/frontend/Loading.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/SoundComponent.h"
#include "game/frontend/SoundController.h"
#include "game/frontend/settingsManager.h"

namespace QX {

void RegisterFrontendComponents(dv::ComponentRegistry& registry) {
    registry.Register<SoundController>("SoundController");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<settingsManager>("settingsManager");
    registry.Register<SoundComponent>("SoundComponent");
    registry.Register<MainMenuManager>("MainMenuManager");
    registry.Register<Loading>("Loading");
    registry.Register<LevelsHandler>("LevelsHandler");
    registry.Register<GoldVideosButton>("GoldVideosButton");
}

}  // namespace QX
