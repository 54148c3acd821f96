/*
 * Drives the player through one level: along the rail of move points, through stops with enemies,
 * throws and hits, to a win or a loss. FixedUpdate walks until a point is reached, where
 * ReachMovePoint may call PlayerStop; that clears followOnPath until a delayed resume sets it
 * again. A throw has two halves: ThrowKnife stores the aim in target and hitPoint, and
 * ResetThrowAnim later builds the projectile from them. The hit count in damageCount decides when
 * a loss begins. Slow motion is tracked in slowMotionOn, so the time scale is put back even when
 * the player is disabled midway.
 */
#include "game/gameplay/PlayerController.h"

#include <spdlog/spdlog.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/tween/Tween.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/FinishAnimations.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/MoveToObject.h"
#include "game/gameplay/PanelManager.h"
#include "game/gameplay/RayCaster.h"
#include "game/gameplay/WayPointStopper.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/MoveTowards.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"

namespace QX {

namespace {

constexpr float kReachedDistance = 0.05f;
// Both steps are applied whole in each FixedUpdate, without a delta time, so walking speed follows
// the physics rate.
constexpr float kRunStep = 0.1f;    // metres per physics step
constexpr float kJumpStep = 0.15f;  // a jump covers more ground per step
constexpr float kTurnSeconds = 1.0f;
constexpr float kResumeDelay = 0.7f;
constexpr float kDummyKnifeReturnDelay = 0.2f;
constexpr float kLosePanelDelay = 0.2f;
constexpr float kSlowTimeScale = 0.35f;
constexpr float kSlowMotionRealtime = 0.2f;
constexpr int kRocketLauncherIndex = 5;
constexpr float kDamageStepPerLevel = 0.1f;

// Brings any index into 0 to count - 1, negatives too, because % keeps the sign of its left side.
// With count 5, 7 gives 2, and -1 gives -1, then 4 after adding the size. The count must not be
// zero, so callers check for an empty list first.
int Wrapped(int index, std::size_t count) {
    const int size = static_cast<int>(count);
    return ((index % size) + size) % size;
}

using dv::SetActive;

void PlayHurtSounds(const char* named) {
    if (SoundController::Instance) SoundController::Instance->RandomHurtEffect();
    AudioManager::PlayIfPresent(named);
}

bool IsPaused() {
    return GamePlayManager::Instance &&
           GamePlayManager::Instance->currentGameState == GameState::Pause;
}

// The damage upgrade bought in the menu: +10 % per level above the first.
float DamageMultiplierOfProfile(float fallback) {
    if (!Controller::Instance) return fallback;
    // Level 1 gives 1.0 and level 3 gives 1.0 + 0.1 * 2 = 1.2.
    return 1.0f + kDamageStepPerLevel * static_cast<float>(Controller::Instance->Damagelvl() - 1);
}

}  // namespace

void PlayerController::Describe(dv::FieldTable<PlayerController>& f) {
    f.Add("DummyKnife", &PlayerController::DummyKnife);
    f.Add("KnifeTemplate", &PlayerController::KnifeTemplate);
    f.Add("throwSound", &PlayerController::throwSound);
    f.Add("IkRightHand", &PlayerController::IkRightHand);
    f.Add("ScreenBreakEffect", &PlayerController::ScreenBreakEffect);
    f.Add("target", &PlayerController::target);
    f.Add("hitPoint", &PlayerController::hitPoint);
    f.Add("PlayerAnimator", &PlayerController::PlayerAnimator);
    f.Add("camAnimator", &PlayerController::camAnimator);
    f.Add("rc", &PlayerController::rc);
    f.Add("damageCount", &PlayerController::damageCount);
    f.Add("Cont", &PlayerController::Cont);
    f.Add("StoppedTrigger", &PlayerController::StoppedTrigger);
    f.Add("ec", &PlayerController::ec);
    f.Add("playerMovePoints", &PlayerController::playerMovePoints);
    f.Add("playerMovePointsCount", &PlayerController::playerMovePointsCount);
    f.Add("playerMoveSpeed", &PlayerController::playerMoveSpeed);
    f.Add("followOnPath", &PlayerController::followOnPath);
    f.Add("rightHandIkStartPos", &PlayerController::rightHandIkStartPos);
    f.Add("Offset", &PlayerController::Offset);
    f.Add("Guns", &PlayerController::Guns);
    f.Add("SpecialGuns", &PlayerController::SpecialGuns);
    f.Add("playerMoveAndRotator", &PlayerController::playerMoveAndRotator);
    f.Add("muzzle", &PlayerController::muzzle);
    f.Add("isShotFirstTime", &PlayerController::isShotFirstTime);
    f.Add("JumpPointTag", &PlayerController::JumpPointTag);
    f.Add("stopOnReachWaypoint", &PlayerController::stopOnReachWaypoint);
    f.Add("rotateOnce", &PlayerController::rotateOnce);
    f.Add("tempStopIndex", &PlayerController::tempStopIndex);
}

// Replaces whatever the scene stored in camAnimator, ec, Cont and rc with what is found in the
// loaded level. camAnimator keeps its scene value only when there is no main camera.
void PlayerController::Start() {
    SetWeapon();
    damageCount = 0;
    if (dv::Camera* camera = dv::Camera::Main()) {
        camAnimator = camera->GetComponent<dv::Animator>();
    }
    for (const auto& overlay : ScreenBreakEffect) SetActive(overlay, false);
    ec.clear();
    for (EnemyCountChecker* group : FindObjectsOfType<EnemyCountChecker>()) ec.emplace_back(group);
    Cont = FindObjectOfType<FinishAnimations>();
    rc = FindObjectOfType<RayCaster>();
}

// Shows the saved weapon. SpecialWeapon counts from 1, with 0 for none, so a saved 2 shows
// SpecialGuns[1]. A valid special weapon returns early and leaves the basic guns as the scene set
// them.
void PlayerController::SetWeapon() {
    const int special = dv::SavedData::GetInt("SpecialWeapon", 0);
    if (special > 0 && special <= static_cast<int>(SpecialGuns.size())) {
        SetActive(SpecialGuns[static_cast<std::size_t>(special - 1)], true);
        return;
    }
    // A damaged profile may name a weapon this rig does not have: carry a basic one instead.
    if (special != 0) spdlog::warn("Saved special weapon {} does not exist", special);
    for (const auto& gun : SpecialGuns) SetActive(gun, false);
    if (Guns.empty()) return;
    // Wrapped, so a saved index beyond the list still selects a gun: 7 with 5 guns selects gun 2.
    const int selected = Wrapped(
        dv::SavedData::GetInt("SelectedBasicItem", GlobalConstant::startingWeapon), Guns.size());
    for (std::size_t i = 0; i < Guns.size(); ++i) {
        SetActive(Guns[i], static_cast<int>(i) == selected);
    }
}

void PlayerController::SetRocketLauncher() {
    for (std::size_t i = 0; i < Guns.size(); ++i) {
        SetActive(Guns[i], i == kRocketLauncherIndex);
    }
}

// A physics step either handles an arrival or moves, not both. Points closer than 0.05 count as
// reached. playerMoveAndRotator must be set whenever the rail is in use, since it is dereferenced
// unchecked.
void PlayerController::FixedUpdate() {
    if (!followOnPath || playerMovePoints.empty()) return;
    const dv::Transform& point = MovePoint(playerMovePointsCount);
    const dv::Transform& mover = playerMoveAndRotator->GetTransform();
    if (glm::distance(mover.Position(), point.Position()) <= kReachedDistance) {
        ReachMovePoint();
    } else {
        StepAlongRail();
    }
}

void PlayerController::ReachMovePoint() {
    rotateOnce = true;
    // Must run before the lines below: tempStopIndex and playerMovePointsCount still describe the
    // point just reached. For a stopper at point 3, PlayerStop sees count 3 and that stopper's
    // index; only then do the fields move on to point 4.
    if (stopOnReachWaypoint) PlayerStop(tempStopIndex);
    playerMovePointsCount += 1;
    // The stop flag is read when a point becomes the target: the run starts with point 0 as
    // its target and no flag, so a stopper there is missed on the first pass.
    const WayPointStopper* stopper =
        MovePoint(playerMovePointsCount).GetComponent<WayPointStopper>();
    stopOnReachWaypoint = stopper != nullptr;
    if (stopper != nullptr) tempStopIndex = stopper->index;
}

void PlayerController::StepAlongRail() {
    const dv::Transform& point = MovePoint(playerMovePointsCount);
    dv::Transform& mover = playerMoveAndRotator->GetTransform();
    // The tag is read from the point ahead, so the whole leg leading to a jump point uses the
    // longer step.
    playerMoveSpeed = point.GetGameObject().CompareTag(JumpPointTag) ? kJumpStep : kRunStep;
    mover.SetPosition(MoveTowards(mover.Position(), point.Position(), playerMoveSpeed));
    // rotateOnce is raised on each arrival and cleared here, giving one turn per leg. Without it a
    // new one-second tween would start on every physics step.
    if (rotateOnce) dv::Tween::LocalRotate(mover, point.LocalEulerAngles(), kTurnSeconds);
    rotateOnce = false;
}

// The count is never reduced, so it may run past the end: with 6 points, count 6 leads back to
// point 0. The rail must not be empty.
dv::Transform& PlayerController::MovePoint(int index) const {
    return *playerMovePoints[static_cast<std::size_t>(Wrapped(index, playerMovePoints.size()))];
}

// Decides between a halt and the finish by the current point. With 6 points the last index is 5:
// counts 0 to 4 only end the run animation, while 5 or more calls FinishLine.
void PlayerController::PlayerStop(int triggerNum) {
    const int lastIndex = static_cast<int>(playerMovePoints.size()) - 1;
    if (playerMovePointsCount < lastIndex) {
        SetAnimatorBool("Run", false);
    } else {
        FinishLine();
    }
    spdlog::info("Called Stop");
    // Set before StartEnemiesOfStop, which picks its groups by comparing SetNum with this value.
    StoppedTrigger = triggerNum;
    followOnPath = false;
    StartEnemiesOfStop();
}

void PlayerController::StartEnemiesOfStop() {
    for (const auto& group : ec) {
        if (!group || group->SetNum != StoppedTrigger) continue;
        // A group with neither enemies nor droids leaves nothing to fight here, so the player
        // resumes by himself. With a group that has some, the walk goes on only after a call to
        // MoveForward or DelayMovement.
        if (group->Enemies.empty() && group->Droids.empty()) {
            DelayMovement();
            continue;
        }
        for (const auto& enemy : group->Enemies) {
            if (!enemy) continue;
            if (auto* soldier = enemy->GetComponent<EnemyController>()) soldier->InitEnemyPos();
        }
    }
}

void PlayerController::MoveForward() {
    DelayMovement();
}

void PlayerController::DelayMovement() {
    StartRoutine(DelayMovementRoutine());
}

// The run animation and the walk resume together after 0.7 s, so the figure does not slide along
// in its idle pose.
dv::Routine PlayerController::DelayMovementRoutine() {
    co_await dv::WaitForSeconds(kResumeDelay);
    SetAnimatorBool("Run", true);
    followOnPath = true;
}

// Only records the aim and starts the animation; ResetThrowAnim creates the knife. A second call
// before that replaces target and hitPoint, and the one knife then made flies at the newer aim.
// The shot is counted even without an animator.
void PlayerController::ThrowKnife(dv::GameObject* go, const dv::Vector3& _hitpoint) {
    target = go;
    hitPoint = _hitpoint;
    if (GamePlayManager::Instance) GamePlayManager::Instance->NumberOfShotsFired++;
    if (!PlayerAnimator) return;
    PlayerAnimator->SetBool("Throw", true);
    // Played from time 0, so a quick second throw restarts the clip.
    PlayerAnimator->Play("Knife_throw", 0, 0.0f);
}

// Second half of a throw: hides the knife in the hand and creates a projectile at the same place,
// so one seems to turn into the other. Without a DummyKnife or a template, it just ends the
// animation flag.
void PlayerController::ResetThrowAnim() {
    SetAnimatorBool("Throw", false);
    if (!DummyKnife || KnifeTemplate == nullptr) return;
    DummyKnife->SetActive(false);
    dv::GameObject* knife = KnifeTemplate->Instantiate(DummyKnife->GetTransform().Position(),
                                                       dv::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    StartRoutine(ShowDummyKnifeRoutine());
    MoveToObject* projectile = knife != nullptr ? knife->GetComponent<MoveToObject>() : nullptr;
    if (projectile == nullptr) return;
    // Aim markers made by a missed shot carry these tags and tell the projectile that its target
    // is a dummy. The boss marker also makes it hide once it stops.
    if (target && target->CompareTag(Tags::kDummyPoint)) projectile->DummyTarget = true;
    if (target && target->CompareTag(Tags::kBossDummyPoint)) {
        projectile->doHidewhenStop = true;
        projectile->DummyTarget = true;
    }
    projectile->target = target;
    projectile->hitPoint = hitPoint;
    // The projectile's own multiplier is passed as the fallback, so it stays unchanged when there
    // is no profile Controller.
    projectile->DamageMultiplier = DamageMultiplierOfProfile(projectile->DamageMultiplier);
    // Raised last, when target, point and multiplier are all filled in.
    projectile->Throw = true;
}

dv::Routine PlayerController::ShowDummyKnifeRoutine() {
    co_await dv::WaitForSeconds(kDummyKnifeReturnDelay);
    SetActive(DummyKnife, true);
}

// The first two hits each show a screen break, and the third makes the camera fall and starts the
// loss. Further hits are still counted but do nothing else, so the lose routine starts once per
// life.
void PlayerController::TakeDamage() {
    switch (damageCount) {
        case 0:
            ShowScreenBreak(0);
            PlayHurtSounds("TakeDamage1");
            break;
        case 1:
            ShowScreenBreak(1);
            PlayHurtSounds("TakeDamage2");
            break;
        case 2:
            if (camAnimator) camAnimator->SetBool("Fall", true);
            PlayHurtSounds("TakeDamage3");
            StartRoutine(DelayLosePanel());
            break;
        default:
            break;
    }
    damageCount += 1;
}

// The bounds check lets a rig with fewer overlays take hits without reading past the list.
void PlayerController::ShowScreenBreak(std::size_t index) {
    if (index < ScreenBreakEffect.size()) SetActive(ScreenBreakEffect[index], true);
}

dv::Routine PlayerController::DelayLosePanel() {
    co_await dv::WaitForSeconds(kLosePanelDelay);
    LoseFunction(false);
}

void PlayerController::LoseFunction(bool isKilledRefugee) {
    AudioManager::PlayIfPresent("GameOver");
    if (PanelManager::instance) PanelManager::instance->LoseFunctions(isKilledRefugee);
}

// Ends the walk and starts the celebration, with at most two particle systems from Cont. The level
// is not completed here; that is left to WinFunction.
void PlayerController::FinishLine() {
    if (rc) rc->StopThrow = true;
    AudioManager::PlayIfPresent("ReachLine");
    if (SoundController::Instance) {
        SoundController::Instance->PlaySound(SoundController::Instance->WinSound);
    }
    followOnPath = false;
    if (Cont) {
        for (std::size_t i = 0; i < Cont->PS.size() && i < 2; ++i) {
            if (Cont->PS[i]) Cont->PS[i]->Play();
        }
    }
    SetAnimatorBool("Win", true);
}

void PlayerController::WinFunction() {
    AudioManager::PlayIfPresent("GameWin");
    if (PanelManager::instance) PanelManager::instance->WinFunctions();
}

void PlayerController::SlowMoEffect(const std::vector<dv::Ref<dv::Rigidbody>>& _rbs,
                                    dv::GameObject* t, float impact) {
    (void)_rbs;
    (void)t;
    (void)impact;
    // Stops the earlier wait first. Otherwise a second kill 0.1 s after the first would have its
    // slow motion cut short by the first routine's end.
    StopRoutine(slowMoRoutine);
    slowMoRoutine = StartRoutine(SlowMoRoutine());
}

dv::Routine PlayerController::SlowMoRoutine() {
    StartSlowMotion();
    // Measured in real time: 0.2 s on a clock slowed to 0.35 would last about 0.57 s.
    co_await dv::WaitForSecondsRealtime(kSlowMotionRealtime);
    // The pause menu owns the clock while it is open; normal speed returns when play resumes.
    if (IsPaused()) co_await dv::WaitUntil([] { return !IsPaused(); });
    EndSlowMotion();
}

void PlayerController::StartSlowMotion() {
    // A kill while paused passes without slow motion: the pause keeps its own clock.
    if (IsPaused()) return;
    dv::Time::SetTimeScale(kSlowTimeScale);
    slowMotionOn = true;
}

void PlayerController::EndSlowMotion() {
    // Restores the scale only if this player slowed it, so a call with no slow motion running
    // leaves a clock set by others alone.
    if (!slowMotionOn) return;
    slowMotionOn = false;
    dv::Time::SetTimeScale(1.0f);
}

// Leaving the level (or losing the player) must not carry the slowed clock into the next scene.
void PlayerController::OnDisable() {
    EndSlowMotion();
}

void PlayerController::SetAnimatorBool(const char* name, bool value) {
    if (PlayerAnimator) PlayerAnimator->SetBool(name, value);
}

}  // namespace QX
