/*
 * Enters three component classes in the registry it is given, each under a text name that does not
 * follow if the class is renamed.
 */
#include "game/profile/ProfileComponents.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/profile/GameWinPanel.h"
#include "game/profile/Progression.h"
#include "game/profile/debugTransform.h"

namespace QX {

void RegisterProfileComponents(dv::ComponentRegistry& registry) {
    registry.Register<GameWinPanel>("GameWinPanel");
    registry.Register<debugTransform>("debugTransform");
    registry.Register<Progression>("Progression");
}

}  // namespace QX
