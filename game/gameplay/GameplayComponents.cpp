#include "game/gameplay/GameplayComponents.h"

#include "engine/sceneio/ComponentRegistry.h"

namespace QX {

void RegisterGameplayComponents(dv::ComponentRegistry& registry) {
    (void)registry;  // each type below is registered once it is built
    // registry.Register<GamePlayManager>("GamePlayManager");
    // registry.Register<PanelManager>("PanelManager");
    // registry.Register<PausePanel>("PausePanel");
    // registry.Register<ButtonManager>("ButtonManager");
    // registry.Register<PlayerController>("PlayerController");
    // registry.Register<WayPointStopper>("WayPointStopper");
    // registry.Register<FinishAnimations>("FinishAnimations");
    // registry.Register<SetJumpPoint>("SetJumpPoint");
    // registry.Register<PlayerMove>("PlayerMove");
    // registry.Register<PlayerHealth>("PlayerHealth");
    // registry.Register<RayCaster>("RayCaster");
    // registry.Register<MoveToObject>("MoveToObject");
    // registry.Register<GunController>("GunController");
    // registry.Register<GunLook>("GunLook");
    // registry.Register<InputUIHandler>("InputUIHandler");
    // registry.Register<ScreenFader>("ScreenFader");
    // registry.Register<OffImage>("OffImage");
    // registry.Register<EnemyCountChecker>("EnemyCountChecker");
    // registry.Register<Spawner>("Spawner");
    // registry.Register<MoveHeliCopterOnTrigger>("MoveHeliCopterOnTrigger");
    // registry.Register<FallChecker>("FallChecker");
}

}  // namespace QX
