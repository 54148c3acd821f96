/*
 * Runs a soldier that waits, walks to the camera's place and attacks, or shoots from where it
 * stands, and goes limp when hit. InitEnemyPos sends it off, and FixedUpdate moves and turns it.
 * TakeHit, TakeBlast and Kill lead to ActiveRagdoll, which reads totalHealth to choose between
 * getting up and dying, so health has to change before that call. GetUp starts a delayed rise, and
 * ResetToWalking decides whether the soldier walks on or waits. Shooting is a chain of its own:
 * ShootAfterDelay raises the animator's flag, and ShootBullet fires and books the next round.
 */
#include "game/opponents/EnemyController.h"

#include <spdlog/spdlog.h>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/FieldTable.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/ProjectileHit.h"
#include "game/gameplay/RayCaster.h"
#include "game/gameplay/Tags.h"
#include "game/opponents/MoveBullet.h"
#include "game/opponents/MoveTowards.h"
#include "game/opponents/RagdollBody.h"
#include "game/opponents/RagdollHelper.h"

namespace QX {

namespace {
constexpr float kGetUpRealSeconds = 2.5f;
constexpr float kHintSeconds = 2.0f;
constexpr float kReloadSeconds = 10.0f;
constexpr float kFirstShotSeconds = 0.1f;
constexpr float kBulletAimHeight = 2.52f;  // above the ground at the player's camera
constexpr std::size_t kBulletReturnPart = 10;
constexpr float kHitVibrateMilliseconds = 10.0f;
constexpr dv::Color kDeadBodyTint{0.2f, 0.2f, 0.2f, 1.0f};
constexpr float kLivingHitImpact = 50.0f;
constexpr float kKillingHitImpact = 150.0f;
constexpr float kBlastImpact = 60.0f;

// With no main camera the world origin stands in, so callers need no check of their own.
dv::Vector3 CameraPosition() {
    dv::Camera* camera = dv::Camera::Main();
    return camera != nullptr ? camera->GetTransform().Position() : dv::Vector3(0.0f);
}
}  // namespace

void EnemyController::Describe(dv::FieldTable<EnemyController>& f) {
    f.Add("EnemySpeed", &EnemyController::EnemySpeed);
    f.Add("ragdolls", &EnemyController::ragdolls);
    f.Add("IdleEnemy", &EnemyController::IdleEnemy);
    f.Add("Walking", &EnemyController::Walking);
    f.Add("useAnim", &EnemyController::useAnim);
    f.Add("totalHealth", &EnemyController::totalHealth);
    f.Add("healthReduceOnBodyHit", &EnemyController::healthReduceOnBodyHit);
    f.Add("healthReduceOnHeadHit", &EnemyController::healthReduceOnHeadHit);
    f.Add("bodyMesh", &EnemyController::bodyMesh);
    f.Add("helper", &EnemyController::helper);
    f.Add("AC", &EnemyController::AC);
    f.Add("weapons", &EnemyController::weapons);
    f.Add("DeathParticleSystem", &EnemyController::DeathParticleSystem);
    f.Add("HitParticleSystem", &EnemyController::HitParticleSystem);
    f.Add("Bullet", &EnemyController::Bullet);
    f.Add("BulletSpawnPoint", &EnemyController::BulletSpawnPoint);
    f.Add("Shield", &EnemyController::Shield);
    f.Add("DistanceToAttack", &EnemyController::DistanceToAttack);
    f.Add("DeathEffectPlayed", &EnemyController::DeathEffectPlayed);
    f.Add("rc", &EnemyController::rc);
    f.Add("pos", &EnemyController::pos);
    f.Add("pc", &EnemyController::pc);
    f.Add("tutorial", &EnemyController::tutorial);
    f.Add("handIndicator", &EnemyController::handIndicator);
    f.Add("handIndicationTime", &EnemyController::handIndicationTime);
    f.Add("firstCharacter", &EnemyController::firstCharacter);
    f.Add("isAttacked", &EnemyController::isAttacked);
}

void EnemyController::Start() {
    // A soldier with a spawn point is a shooter: IdleEnemy keeps FixedUpdate from walking it even
    // when Walking is set.
    if (BulletSpawnPoint) IdleEnemy = true;
    AC = GetComponent<dv::Animator>();
    // A reference named in the scene is kept; the search fills only an empty one.
    if (!rc) rc = FindObjectOfType<RayCaster>();
    if (!pc) pc = FindObjectOfType<PlayerController>();
    // Kinematic parts follow the animation; physics takes them over only when the soldier is
    // knocked down.
    DisabelRagdoll();
    useAnim = true;
    // The goal is its own place until it is called. This overwrites pos, so InitEnemyPos has to
    // run after Start.
    pos = GetTransform().Position();
    for (const auto& weapon : weapons) {
        if (weapon) weapon->SetActive(false);
    }
    if (AC) AC->SetFloat("idleRnadomness", dv::Random::Range(0.0f, 0.99f));
    // One weapon is shown at random after all were hidden. The pick relies on Range leaving out
    // its upper bound: with 3 weapons the index has to be 0, 1 or 2.
    if (!weapons.empty()) {
        const auto& shown = weapons[static_cast<std::size_t>(
            dv::Random::Range(0, static_cast<int>(weapons.size())))];
        if (shown) shown->SetActive(true);
    }
    DeathEffectPlayed = false;
}

void EnemyController::FixedUpdate() {
    if (!Walking || IdleEnemy) {
        SetAnimatorBool("IsWalk", false);
    } else {
        Approach();
    }
    GetTransform().LookAt(pos);
    CountTowardHint();
    // Repeats on each step the body lies there. With no part and no impact the call adds no push
    // but keeps the soldier limp, and DeathEffectPlayed keeps the effects from playing again.
    if (totalHealth <= 0.0f) {
        Walking = false;
        TintDeadBody();
        ActiveRagdoll(nullptr, 0.0f, dv::Vector3(0.0f));
    }
}

void EnemyController::TintDeadBody() {
    // A dead body keeps its parts: its renderers are looked up once, not on every step.
    if (deadBody.empty()) {
        for (dv::MeshRenderer* renderer : RagdollBody::Renderers(ragdolls, bodyMesh))
            deadBody.emplace_back(renderer);
    }
    RagdollBody::TintNow(deadBody, kDeadBodyTint);
}

void EnemyController::Approach() {
    dv::Transform& self = GetTransform();
    // At exactly DistanceToAttack the soldier still walks; it attacks only when closer.
    if (glm::length(pos - self.Position()) >= DistanceToAttack) {
        SetAnimatorBool("IsWalk", true);
        self.SetPosition(MoveTowards(self.Position(), pos, EnemySpeed * dv::Time::DeltaTime()));
        return;
    }
    if (rc) rc->StopThrow = true;
    // Only starts the attack animation; the player's health is touched in DamagePlayer.
    SetAnimatorBool("IsAttack", true);
}

void EnemyController::CountTowardHint() {
    // Time counts only while the tutorial is shown, this soldier is unhurt and the player's
    // isShotFirstTime is set. The sum is not reset in between, so the count pauses and goes on.
    if (!tutorial || !tutorial->ActiveSelf() || isAttacked || !pc || !pc->isShotFirstTime) return;
    handIndicationTime += dv::Time::DeltaTime();
    if (handIndicationTime > kHintSeconds && handIndicator) handIndicator->SetActive(true);
}

void EnemyController::InitEnemyPos() {
    const dv::Vector3 camera = CameraPosition();
    // Takes the camera's x and z but the soldier's own height, so it walks level: camera (3, 5, 8)
    // and a soldier at y = 0 give the goal (3, 0, 8).
    pos = {camera.x, GetTransform().Position().y, camera.z};
    Walking = true;
    // Outlasts a knockdown, which clears Walking, so that ResetToWalking can tell a called soldier
    // from a waiting one.
    summoned = true;
    AudioManager::PlayIfPresent("StartMovement");
    // Started for every soldier; for one without a spawn point the routine ends after its delay.
    DelayShootBullet(kFirstShotSeconds);
}

bool EnemyController::TakeHit(const ProjectileHit& hit) {
    // A spent projectile, or a hit on a dead soldier, costs no health but still knocks the body
    // below.
    const bool damaged = !hit.spent && totalHealth > 0.0f;
    if (damaged) LoseHealthTo(hit);
    if (totalHealth > 0.0f) {
        ActiveRagdoll(hit.part, kLivingHitImpact, hit.point);
        return damaged;
    }
    PassGroupGate();
    ActiveRagdoll(hit.part, kKillingHitImpact, hit.point);
    return damaged;
}

void EnemyController::LoseHealthTo(const ProjectileHit& hit) {
    SoundController* sounds = SoundController::Instance.Get();
    // A hit without a known part counts as a body hit.
    if (hit.part != nullptr && hit.part->CompareTag(Tags::kHead)) {
        totalHealth -= healthReduceOnHeadHit * hit.damageMultiplier;
        if (sounds != nullptr) sounds->PlaySound(sounds->headshotClip);
    } else {
        totalHealth -= healthReduceOnBodyHit * hit.damageMultiplier;
        if (sounds != nullptr) sounds->RandomHurtEffect();
    }
}

void EnemyController::TakeBlast() {
    // Health goes to zero whatever was left, so ActiveRagdoll takes its death branch and no rise
    // is booked.
    Kill(nullptr, kBlastImpact, dv::Vector3(0.0f));
    PassGroupGate();
}

void EnemyController::Kill(dv::GameObject* t, float impact, const dv::Vector3& hitPoint) {
    totalHealth = 0.0f;
    ActiveRagdoll(t, impact, hitPoint);
}

void EnemyController::PassGroupGate() {
    // Only a listed soldier counts: one already removed is not counted again.
    EnemyCountChecker* group = GetComponentInParent<EnemyCountChecker>();
    if (group != nullptr && pc) group->KillSoldier(&GetGameObject(), *pc);
}

void EnemyController::DisabelRagdoll() {
    RagdollBody::SetKinematic(ragdolls, true);
}

void EnemyController::ActiveRagdoll(dv::GameObject* t, float impact, const dv::Vector3& hitPoint) {
    // A new knock cancels the rise booked by the one before, so a soldier hit again after 2 s
    // stays down a full 2.5 s more.
    StopRoutine(getUpRoutine);
    // An enabled animator would go on posing the limbs against the physics. The test also limits
    // the log line to the knock that turns it off.
    if (AC && AC->IsEnabled()) {
        AC->SetEnabled(false);
        spdlog::info("Animator False");
    }
    Walking = false;
    useAnim = false;
    const dv::Transform& self = GetTransform();
    // A dead body is knocked again on every step it lies there: its colliders are looked up once.
    if (bodyColliders.empty()) bodyColliders = RagdollBody::Colliders(ragdolls);
    // The push goes up and backward from the soldier's facing. An impact of 150 makes an impulse
    // of 150 up and 75 back and a force of 37.5 each way; an impact of 50 makes 50 and 25, and
    // 12.5 each way.
    RagdollBody::Knock(
        ragdolls, bodyColliders, t, self.Up() * impact - self.Forward() * (impact * 0.5f),
        dv::ForceMode::Impulse, self.Up() * (impact * 0.25f) - self.Forward() * (impact * 0.25f),
        dv::ForceMode::Force);
    if (t != nullptr && HitParticleSystem) HitParticleSystem->GetTransform().SetPosition(hitPoint);
    if (AC) {
        // Approach raises IsAttack and does not lower it; without this a soldier hit while
        // striking would still have it up after rising.
        AC->SetBool("IsAttack", false);
        AC->Play("Walk");
    }
    if (tutorial) tutorial->SetActive(false);
    if (handIndicator) handIndicator->SetActive(false);
    // Ends CountTowardHint for this soldier, so the hand just hidden does not come back.
    isAttacked = true;
    // The living and the dead part here: a survivor books its rise and returns before any death
    // effect.
    if (totalHealth > 0.0f) {
        if (HitParticleSystem) HitParticleSystem->Play();
        GetUp();
        return;
    }
    if (!DeathEffectPlayed) PlayDeathEffects(t, impact, hitPoint);
    // A shield still carried falls with its bearer; one shot off has no parent any more.
    if (Shield && Shield->GetTransform().Parent() != nullptr) Destroy(Shield.Get());
}

void EnemyController::PlayDeathEffects(dv::GameObject* t, float impact,
                                       const dv::Vector3& hitPoint) {
    // Raised first; ActiveRagdoll tests it on each later knock of the dead body.
    DeathEffectPlayed = true;
    if (DeathParticleSystem) {
        // The burst keeps real speed during the slow motion started below.
        DeathParticleSystem->useUnscaledTime = true;
        DeathParticleSystem->GetTransform().SetPosition(hitPoint);
        DeathParticleSystem->Play();
    }
    HapticsController::Vibrate(kHitVibrateMilliseconds);
    if (pc) pc->SlowMoEffect(ragdolls, t, impact);
}

void EnemyController::GetUp() {
    StopRoutine(getUpRoutine);
    // ragdolled stays up until the delayed rise clears it; ShootAfterDelay holds its fire on the
    // same flag.
    if (helper) helper->SetRagdolled(true);
    // The handle is kept so that the next knock can stop this rise.
    getUpRoutine = StartRoutine(GetUpAfterDelay());
    if (firstCharacter) pos = {CameraPosition().x, 0.0f, 0.0f};
}

dv::Routine EnemyController::GetUpAfterDelay() {
    // Real time: the player's slow motion after a hit does not keep the soldier down longer.
    co_await dv::WaitForSecondsRealtime(kGetUpRealSeconds);
    if (helper) helper->SetRagdolled(false);
}

void EnemyController::ResetToWalking() {
    // A soldier knocked down before its stop called it would otherwise stand up and strike the
    // air, hurting the player from any distance; it goes back to waiting instead.
    Walking = summoned || firstCharacter;
}

void EnemyController::DamagePlayer() {
    if (pc) pc->TakeDamage();
}

void EnemyController::ShootBullet() {
    if (!BulletSpawnPoint) return;
    AudioManager::PlayIfPresent("GunShot");
    const dv::Vector3 camera = CameraPosition();
    // FixedUpdate turns the soldier to pos, so the shooter also faces the point it fires at. The
    // height is fixed, whatever the camera's own.
    pos = {camera.x, kBulletAimHeight, camera.z};
    if (Bullet != nullptr) {
        dv::GameObject* bullet =
            Bullet->Instantiate(BulletSpawnPoint->Position(), BulletSpawnPoint->Rotation());
        if (auto* flight = bullet->GetComponent<MoveBullet>()) {
            flight->targetPos = pos;
            // Needs at least 11 parts; with a shorter list or an empty entry the bullet flies
            // without a revTarget.
            if (ragdolls.size() > kBulletReturnPart && ragdolls[kBulletReturnPart]) {
                flight->revTarget = &ragdolls[kBulletReturnPart]->GetGameObject();
            }
            // Raised last, once both targets are in place.
            flight->move = true;
        }
        if (auto* gate = GetComponentInParent<EnemyCountChecker>()) gate->bullets.push_back(bullet);
    }
    // Lowers what ShootAfterDelay raised and books the next round, so each shot leads to another
    // after the reload.
    SetAnimatorBool("IsShoot", false);
    DelayShootBullet(kReloadSeconds);
}

void EnemyController::DelayShootBullet(float delay) {
    StartRoutine(ShootAfterDelay(delay));
}

dv::Routine EnemyController::ShootAfterDelay(float delay) {
    // Waits in game time, unlike the rise, so slow motion stretches the reload.
    co_await dv::WaitForSeconds(delay);
    // Tested after the wait, since the spawn point may have gone in the meantime.
    if (!BulletSpawnPoint) co_return;
    // Re-armed only while standing: a shooter that is down when its delay ends fires again once
    // it is back up, rather than never.
    if (helper && helper->ragdolled()) {
        const dv::Ref<RagdollHelper> body = helper;
        // The condition holds its own Ref to the helper and ends the wait if the helper is gone,
        // so it does not hang on a destroyed one.
        co_await dv::WaitUntil([body] { return !body || !body->ragdolled(); });
    }
    SetAnimatorBool("IsShoot", true);
}

void EnemyController::SetAnimatorBool(const char* name, bool value) {
    // Makes the flag calls above harmless for a soldier without an animator.
    if (AC) AC->SetBool(name, value);
}

}  // namespace QX
