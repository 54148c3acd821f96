/*
 * Declares the player's scene-wired references, its rail and combat state, and the calls through
 * which other objects steer it. Public fields are partly filled from the scene through Describe
 * and partly overwritten in Start or during play, so a scene value is not always the one in use.
 * The private routines carry the delayed halves of resuming, throwing, losing and slow motion.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/gameplay/Tags.h"

namespace dv {
template <class T>
class FieldTable;
class Animator;
class Prefab;
class Rigidbody;
}  // namespace dv

namespace QX {

class EnemyCountChecker;
class FinishAnimations;
class RayCaster;

// The player of one level: walks the rail, halts at stops, throws, takes hits, finishes.
class PlayerController : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> DummyKnife;
    // May be null, in which case a throw plays its animation but creates no projectile.
    const dv::Prefab* KnifeTemplate = nullptr;
    std::string throwSound;  // clip name
    dv::Ref<dv::GameObject> IkRightHand;
    std::vector<dv::Ref<dv::GameObject>> ScreenBreakEffect;  // two overlays
    // Written together with hitPoint by ThrowKnife and read when the projectile is created.
    dv::Ref<dv::GameObject> target;
    dv::Vector3 hitPoint{0.0f};
    dv::Ref<dv::Animator> PlayerAnimator;
    dv::Ref<dv::Animator> camAnimator;
    dv::Ref<RayCaster> rc;
    // Hits taken so far, reset in Start; the third one loses the level.
    int damageCount = 0;
    dv::Ref<FinishAnimations> Cont;
    // Number of the latest stop, matched against each group's SetNum.
    int StoppedTrigger = 0;
    std::vector<dv::Ref<EnemyCountChecker>> ec;
    std::vector<dv::Ref<dv::Transform>> playerMovePoints;
    // Index of the point being walked to. It keeps growing and is wrapped on lookup.
    int playerMovePointsCount = 0;
    // Overwritten on each walking step with the run or jump step, so a scene value has no effect
    // on the walk.
    float playerMoveSpeed = 0.05f;
    bool followOnPath = false;
    dv::Vector3 rightHandIkStartPos{0.0f}, Offset{0.0f};
    std::vector<dv::Ref<dv::GameObject>> Guns;
    std::vector<dv::Ref<dv::GameObject>> SpecialGuns;
    dv::Ref<dv::GameObject> playerMoveAndRotator;
    const dv::Prefab* muzzle = nullptr;
    bool isShotFirstTime = false;
    std::string JumpPointTag{Tags::kJumpPoint};
    // Describes the point ahead, not the last one reached; tempStopIndex holds that point's stop
    // number.
    bool stopOnReachWaypoint = false;
    bool rotateOnce = false;
    int tempStopIndex = 0;
    // Kept so a new slow motion can cancel the one still waiting.
    dv::RoutineHandle slowMoRoutine;

    static void Describe(dv::FieldTable<PlayerController>& f);

    void SetWeapon();
    void SetRocketLauncher();
    void ThrowKnife(dv::GameObject* go, const dv::Vector3& _hitpoint);
    void ResetThrowAnim();
    void TakeDamage();
    void PlayerStop(int triggerNum);
    void FinishLine();
    void MoveForward();
    void DelayMovement();
    void WinFunction();
    void LoseFunction(bool isKilledRefugee);
    void SlowMoEffect(const std::vector<dv::Ref<dv::Rigidbody>>& _rbs, dv::GameObject* t,
                      float impact);

    DV_METHODS(PlayerController, dv::Behaviour, DV_METHOD(PlayerController, MoveForward),
               DV_METHOD(PlayerController, FinishLine), DV_METHOD(PlayerController, TakeDamage))

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    // The move point INDEX, taken modulo the length of the rail.
    dv::Transform& MovePoint(int index) const;
    void StepAlongRail();
    void ReachMovePoint();
    void StartEnemiesOfStop();
    void SetAnimatorBool(const char* name, bool value);
    void ShowScreenBreak(std::size_t index);
    void StartSlowMotion();
    void EndSlowMotion();
    dv::Routine DelayMovementRoutine();
    dv::Routine ShowDummyKnifeRoutine();
    dv::Routine DelayLosePanel();
    dv::Routine SlowMoRoutine();

    bool slowMotionOn = false;  // this player set the slowed time scale and owes its restore
};

}  // namespace QX
