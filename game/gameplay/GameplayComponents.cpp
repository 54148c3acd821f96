/*
 * Pairs each level-play component class with a text name in the registry passed in. Register is
 * instantiated once per class, so the header of each component is included above the function. The
 * names are literals kept apart from the class names: renaming a class leaves its registered name
 * unchanged until the string is edited too. Nothing is created here; the components find one
 * another later through references, static instances or searches by type.
 */
#include "game/gameplay/GameplayComponents.h"

#include "engine/sceneio/ComponentRegistry.h"
#include "game/gameplay/ButtonManager.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/CutSceneController.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/EnvPatchHandler.h"
#include "game/gameplay/FallChecker.h"
#include "game/gameplay/FinishAnimations.h"
#include "game/gameplay/FreezeWhileOpen.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/GunController.h"
#include "game/gameplay/GunLook.h"
#include "game/gameplay/HeliRotorController.h"
#include "game/gameplay/InputUIHandler.h"
#include "game/gameplay/LevelFog.h"
#include "game/gameplay/LoadCurrentLevel.h"
#include "game/gameplay/MoveHeliCopterOnTrigger.h"
#include "game/gameplay/MoveToObject.h"
#include "game/gameplay/OffImage.h"
#include "game/gameplay/PanelManager.h"
#include "game/gameplay/PathController.h"
#include "game/gameplay/PauseOnBack.h"
#include "game/gameplay/PausePanel.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/PlayerHealth.h"
#include "game/gameplay/PlayerMove.h"
#include "game/gameplay/RayCaster.h"
#include "game/gameplay/ScreenFader.h"
#include "game/gameplay/ScreenFollower.h"
#include "game/gameplay/SetJumpPoint.h"
#include "game/gameplay/Spawner.h"
#include "game/gameplay/Test.h"
#include "game/gameplay/TimelineSpeed.h"
#include "game/gameplay/WaterOffSet.h"
#include "game/gameplay/WayPointStopper.h"

namespace QX {

void RegisterGameplayComponents(dv::ComponentRegistry& registry) {
    registry.Register<GamePlayManager>("GamePlayManager");
    registry.Register<ScreenFollower>("ScreenFollower");
    registry.Register<PanelManager>("PanelManager");
    registry.Register<PausePanel>("PausePanel");
    registry.Register<FreezeWhileOpen>("FreezeWhileOpen");
    registry.Register<ButtonManager>("ButtonManager");
    // GunController copies the active weapon's parts into this component, and MoveToObject and
    // MoveHeliCopterOnTrigger look it up by type.
    registry.Register<PlayerController>("PlayerController");
    registry.Register<WayPointStopper>("WayPointStopper");
    registry.Register<FinishAnimations>("FinishAnimations");
    registry.Register<SetJumpPoint>("SetJumpPoint");
    registry.Register<PlayerMove>("PlayerMove");
    registry.Register<PlayerHealth>("PlayerHealth");
    registry.Register<RayCaster>("RayCaster");
    // Update does nothing until the Throw flag is set, so a projectile can exist in a scene
    // without flying.
    registry.Register<MoveToObject>("MoveToObject");
    registry.Register<GunController>("GunController");
    registry.Register<GunLook>("GunLook");
    // Reads the Spawner only if an instance exists, so shots are still counted in a scene without
    // one.
    registry.Register<InputUIHandler>("InputUIHandler");
    registry.Register<ScreenFader>("ScreenFader");
    // Hides its own object 1.7 seconds after being enabled, through a call by the name OffIT.
    registry.Register<OffImage>("OffImage");
    registry.Register<EnemyCountChecker>("EnemyCountChecker");
    registry.Register<Spawner>("Spawner");
    registry.Register<MoveHeliCopterOnTrigger>("MoveHeliCopterOnTrigger");
    registry.Register<FallChecker>("FallChecker");
    registry.Register<PauseOnBack>("PauseOnBack");
    registry.Register<CutSceneController>("CutSceneController");
    registry.Register<TimelineSpeed>("TimelineSpeed");
    registry.Register<EnvPatchHandler>("EnvPatchHandler");
    registry.Register<WaterOffSet>("WaterOffSet");
    registry.Register<HeliRotorController>("HeliRotorController");
    registry.Register<Test>("Test");
    registry.Register<PathController>("PathController");
    registry.Register<LoadCurrentLevel>("LoadCurrentLevel");
    // Keeps the fog's end at least 1 beyond its start: with start 20 and end 10, the fog ends at
    // 21.
    registry.Register<LevelFog>("LevelFog");
    registry.Register<CameraShake>("CameraShake");
}

}  // namespace QX
