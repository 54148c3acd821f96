#include "game/opponents/OpponentComponents.h"

#include "engine/sceneio/ComponentRegistry.h"

namespace QX {

void RegisterOpponentComponents(dv::ComponentRegistry& registry) {
    (void)registry;  // each type below is registered once it is built
    // registry.Register<EnemyController>("EnemyController");
    // registry.Register<RagdollHelper>("RagdollHelper");
    // registry.Register<EnemyFillBar>("EnemyFillBar");
    // registry.Register<MoveBullet>("MoveBullet");
    // registry.Register<MizzileHitEffect>("MizzileHitEffect");
    // registry.Register<Bomb>("Bomb");
    // registry.Register<BombFragment>("BombFragment");
    // registry.Register<FlyingShooter>("FlyingShooter");
    // registry.Register<DroidController>("DroidController");
    // registry.Register<RefugeeController>("RefugeeController");
    // registry.Register<breakableObject>("breakableObject");
    // registry.Register<BreakEffect>("BreakEffect");
}

}  // namespace QX
