#include "game/frontend/FrontendComponents.h"

#include "engine/sceneio/ComponentRegistry.h"

namespace QX {

void RegisterFrontendComponents(dv::ComponentRegistry& registry) {
    (void)registry;  // each type below is registered once it is built
    // registry.Register<SoundController>("SoundController");
    // registry.Register<AudioManager>("AudioManager");
    // registry.Register<settingsManager>("settingsManager");
    // registry.Register<SoundComponent>("SoundComponent");
}

}  // namespace QX
