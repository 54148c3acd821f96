#include "game/frontend/FrontendComponents.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/RateUsPopUp.h"
#include "game/frontend/SoundComponent.h"
#include "game/frontend/SoundController.h"
#include "game/frontend/settingsManager.h"

namespace QX {

void RegisterFrontendComponents(dv::ComponentRegistry& registry) {
    registry.Register<SoundController>("SoundController");
    registry.Register<AudioManager>("AudioManager");
    registry.Register<settingsManager>("settingsManager");
    registry.Register<SoundComponent>("SoundComponent");
    registry.Register<RateUsPopUp>("RateUsPopUp");
}

}  // namespace QX
