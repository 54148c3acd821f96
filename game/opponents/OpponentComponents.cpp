/*
 * Pairs each opponent behaviour with a text name in a component registry, so that code holding
 * only the name can get at the type. One function does it all and keeps no state: the caller owns
 * the registry and passes it in. The includes give the Register template the full class for every
 * name.
 */
#include "game/opponents/OpponentComponents.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/opponents/Bomb.h"
#include "game/opponents/BombFragment.h"
#include "game/opponents/BreakEffect.h"
#include "game/opponents/DestroyObj.h"
#include "game/opponents/DroidController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "game/opponents/FireRateReward.h"
#include "game/opponents/FlyingShooter.h"
#include "game/opponents/GlassBreak.h"
#include "game/opponents/Jhoom.h"
#include "game/opponents/MizzileHitEffect.h"
#include "game/opponents/MoveBullet.h"
#include "game/opponents/MoveForward.h"
#include "game/opponents/RagdollHelper.h"
#include "game/opponents/RefugeeController.h"
#include "game/opponents/SoldierHealthBar.h"
#include "game/opponents/breakableObject.h"

namespace QX {

void RegisterOpponentComponents(dv::ComponentRegistry& registry) {
    // Each string spells its class exactly, lower-case first letter of breakableObject included.
    // The compiler does not compare the two, so renaming a class leaves its string as it was,
    // while changing a string breaks lookups by the old name.
    registry.Register<EnemyController>("EnemyController");
    registry.Register<RagdollHelper>("RagdollHelper");
    registry.Register<EnemyFillBar>("EnemyFillBar");
    registry.Register<SoldierHealthBar>("SoldierHealthBar");
    registry.Register<MoveBullet>("MoveBullet");
    registry.Register<MizzileHitEffect>("MizzileHitEffect");
    registry.Register<Bomb>("Bomb");
    registry.Register<BombFragment>("BombFragment");
    registry.Register<FlyingShooter>("FlyingShooter");
    registry.Register<DroidController>("DroidController");
    registry.Register<RefugeeController>("RefugeeController");
    registry.Register<breakableObject>("breakableObject");
    registry.Register<BreakEffect>("BreakEffect");
    registry.Register<MoveForward>("MoveForward");
    registry.Register<DestroyObj>("DestroyObj");
    registry.Register<FireRateReward>("FireRateReward");
    registry.Register<Jhoom>("Jhoom");
    registry.Register<GlassBreak>("GlassBreak");
}

}  // namespace QX
