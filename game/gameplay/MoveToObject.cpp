/*
 * Flies a thrown projectile to hitPoint and, on arrival, applies an effect chosen by the target's
 * tag. Update idles until Throw is set, so target and hitPoint must be in place before that flag.
 * Arrive clears the flag, handles the cases that end without a hit, then counts the hit and
 * resolves it. Soldiers, droids and refugees share HitUnit, which leaves the projectile stuck in
 * the part; the other kinds have handlers of their own. Score counters live in the level manager
 * and are skipped when there is none.
 */
#include "game/gameplay/MoveToObject.h"

#include <array>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/ProjectileHit.h"
#include "game/gameplay/Tags.h"
#include "game/opponents/BreakEffect.h"
#include "game/opponents/DroidController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/MoveBullet.h"
#include "game/opponents/MoveTowards.h"
#include "game/opponents/RefugeeController.h"
#include "game/opponents/breakableObject.h"

namespace QX {

namespace {

// Added to KnifeSpeed for markers: the default 20 becomes 25.
constexpr float kMarkerSpeedBonus = 5.0f;
constexpr float kBlastRadius = 7.0f;
// Limits which shield pieces are released; the push they receive is given the wider kBlastRadius.
constexpr float kShieldReach = 2.0f;
constexpr float kShieldBlastForce = 500.0f;
constexpr float kBossPush = 50.0f;
constexpr float kBossSpin = 800.0f;
constexpr float kBossFinishDelayRealtime = 1.0f;
const dv::Color kBurnt{0.0f, 0.0f, 0.0f, 1.0f};

// What a landed projectile counts as a hit for the level's accuracy figures.
constexpr std::array<std::string_view, 6> kScoringTags = {
    Tags::kEnemy, Tags::kHead, Tags::kDroid, Tags::kExplosive, Tags::kBoss, Tags::kBullet};

// Null when no instance exists, so callers test the result before playing a sound.
SoundController* Sounds() {
    return SoundController::Instance.Get();
}

void PlayBreakEffect(dv::GameObject& object) {
    const BreakEffect* effect = object.GetComponent<BreakEffect>();
    if (effect != nullptr && effect->breakEffect) effect->breakEffect->Play();
}

void Blacken(dv::GameObject& object) {
    if (auto* renderer = object.GetComponent<dv::MeshRenderer>()) renderer->SetColor(kBurnt);
}

GamePlayManager* PlayingLevel() {
    return GamePlayManager::Instance.Get();
}

}  // namespace

void MoveToObject::Describe(dv::FieldTable<MoveToObject>& f) {
    f.Add("KnifeSpeed", &MoveToObject::KnifeSpeed);
    f.Add("TrailEffect", &MoveToObject::TrailEffect);
    f.Add("target", &MoveToObject::target);
    f.Add("hitPoint", &MoveToObject::hitPoint);
    f.Add("DummyTarget", &MoveToObject::DummyTarget);
    f.Add("Throw", &MoveToObject::Throw);
    f.Add("HealthReduced", &MoveToObject::HealthReduced);
    f.Add("rb", &MoveToObject::rb);
    f.Add("col", &MoveToObject::col);
    f.Add("finalTransform", &MoveToObject::finalTransform);
    f.Add("pc", &MoveToObject::pc);
    f.Add("direction", &MoveToObject::direction);
    f.Add("distanceToStop", &MoveToObject::distanceToStop);
    f.Add("doHidewhenStop", &MoveToObject::doHidewhenStop);
    f.Add("mesh", &MoveToObject::mesh);
    f.Add("DamageMultiplier", &MoveToObject::DamageMultiplier);
}

// Replaces any rb, col and pc set beforehand with what is found now; each may be null.
void MoveToObject::Start() {
    rb = GetComponent<dv::Rigidbody>();
    col = GetComponent<dv::SphereCollider>();
    pc = FindObjectOfType<PlayerController>();
}

void MoveToObject::Update() {
    if (!Throw) return;
    // A step that ends within distanceToStop is resolved on the next Update, not in the same
    // frame.
    if (glm::distance(GetTransform().Position(), hitPoint) > distanceToStop) {
        FlyTowardHitPoint();
    } else {
        Arrive();
    }
}

void MoveToObject::FlyTowardHitPoint() {
    dv::Transform& self = GetTransform();
    const float speed = DummyTarget ? KnifeSpeed + kMarkerSpeedBonus : KnifeSpeed;
    self.SetPosition(MoveTowards(self.Position(), hitPoint, speed * dv::Time::DeltaTime()));
    // A step may land exactly on the point, which leaves no direction to face.
    if (glm::distance(self.Position(), hitPoint) > 0.0f) self.LookAt(hitPoint);
}

void MoveToObject::Arrive() {
    // Cleared before anything else, so one throw is resolved once.
    Throw = false;
    if (TrailEffect) Destroy(TrailEffect.Get());
    if (doHidewhenStop && mesh) mesh->SetEnabled(false);
    // A marker stops here: it freezes in place, and no hit is counted or resolved.
    if (DummyTarget) {
        if (rb) rb->SetIsKinematic(true);
        return;
    }
    direction = GetTransform().Position();
    // Past this check rb is set, which StickInTarget relies on when it uses rb untested.
    if (!rb) {
        Destroy(&GetGameObject());
        return;
    }
    // The target may have vanished during the flight; the projectile then stays where it stopped
    // and scores nothing.
    if (!target) return;
    CountHit();
    ResolveHit();
}

// Adds at most one hit per arrival. Refugees, shields and boxes are not in the list, so hitting
// them leaves the count alone.
void MoveToObject::CountHit() const {
    GamePlayManager* level = PlayingLevel();
    if (level == nullptr) return;
    for (std::string_view tag : kScoringTags) {
        if (target->CompareTag(tag)) {
            level->NumberOfShotsHit++;
            return;
        }
    }
}

void MoveToObject::ResolveHit() {
    const dv::GameObject& aim = *target;
    if (aim.CompareTag(Tags::kDroid)) return HitUnit<DroidController>();
    if (aim.CompareTag(Tags::kRefugee)) return HitUnit<RefugeeController>();
    if (aim.CompareTag(Tags::kBullet)) return HitBullet();
    if (aim.CompareTag(Tags::kShield)) return HitShield();
    if (aim.CompareTag(Tags::kBox)) return HitBox();
    if (aim.CompareTag(Tags::kExplosive)) return HitExplosive();
    if (aim.CompareTag(Tags::kBoss)) return HitBoss();
    // Any other tag is a soldier's part: "Enemy" or "Head".
    HitUnit<EnemyController>();
}

// Kinematic first, so that physics no longer moves the projectile and it follows the part it is
// parented to.
void MoveToObject::StickInTarget() {
    rb->SetIsKinematic(true);
    GetTransform().SetParent(&target->GetTransform());
    finalTransform = &GetTransform();
}

// The figure is looked up from the struck part towards its parents; if none is found, the
// projectile just stays stuck. Only an accepted hit sets HealthReduced and can count as a head
// shot, whereas CountHit has already run and counts refused hits too.
template <class Unit>
void MoveToObject::HitUnit() {
    StickInTarget();
    Unit* unit = target->GetComponentInParent<Unit>();
    if (unit == nullptr) return;
    if (col) col->SetEnabled(false);
    // Read before TakeHit, so nothing the figure does to the part can change the answer.
    // ResolveHit sends droids and refugees here under their own tags, so this is true for soldiers
    // only.
    const bool onHead = target->CompareTag(Tags::kHead);
    if (!unit->TakeHit(ProjectileHit{target.Get(), hitPoint, DamageMultiplier, HealthReduced})) {
        return;
    }
    HealthReduced = true;
    if (onHead && PlayingLevel() != nullptr) PlayingLevel()->NumberOfHeadShotsHit++;
}

void MoveToObject::HitBullet() {
    Destroy(&GetGameObject());
    if (auto* bullet = target->GetComponent<MoveBullet>()) bullet->ReverseTarget();
}

void MoveToObject::HitShield() {
    // The steps below still read this object's transform, so they rely on Destroy not taking
    // effect at once.
    Destroy(&GetGameObject());
    dv::Transform* wall = target->GetTransform().Parent();
    if (wall == nullptr) return;
    // Detaches the wall from whatever carried it, so loosened pieces no longer move with the
    // carrier.
    wall->SetParent(nullptr);
    const dv::Vector3 origin = GetTransform().Position();
    for (dv::Collider* piece :
         dv::Physics::OverlapSphere(origin, kShieldReach, dv::LayerMask::Everything(), true)) {
        dv::GameObject& object = piece->GetGameObject();
        // Only direct children of this wall are released; pieces of another shield within reach
        // stay put.
        if (!object.CompareTag(Tags::kShield) || object.GetTransform().Parent() != wall) continue;
        auto* body = object.GetComponent<dv::Rigidbody>();
        if (body == nullptr) continue;
        // Must come before the push, because a kinematic body does not respond to forces.
        body->SetIsKinematic(false);
        body->AddExplosionForce(kShieldBlastForce, origin, kBlastRadius);
    }
}

void MoveToObject::HitBox() {
    if (Sounds() != nullptr) Sounds()->PlaySound(Sounds()->BoxHitSound);
    if (auto* crate = target->GetComponent<breakableObject>()) crate->SwitchObjects();
}

// Blows up the struck object and affects what lies within 7 units. Only boxes and parts tagged
// kEnemy react, so a second explosive in range is not set off.
void MoveToObject::HitExplosive() {
    Destroy(&GetGameObject());
    dv::GameObject& barrel = *target;
    PlayBreakEffect(barrel);
    Blacken(barrel);
    if (auto* shape = barrel.GetComponent<dv::Collider>()) shape->SetEnabled(false);
    const auto caught = dv::Physics::OverlapSphere(GetTransform().Position(), kBlastRadius,
                                                   dv::LayerMask::Everything(), true);
    if (Sounds() != nullptr) Sounds()->PlaySound(Sounds()->ExplosionSound);
    for (dv::Collider* shape : caught) {
        dv::GameObject& object = shape->GetGameObject();
        if (object.CompareTag(Tags::kBox)) {
            if (auto* crate = object.GetComponent<breakableObject>()) crate->SwitchObjects();
        } else if (object.CompareTag(Tags::kEnemy)) {
            auto* soldier = object.GetComponentInParent<EnemyController>();
            // Runs once per caught shape: a soldier with two kEnemy shapes in range gets two
            // TakeBlast calls.
            if (soldier != nullptr) soldier->TakeBlast();
        }
    }
}

// Turns the boss into a falling body and ends the level shortly afterwards.
void MoveToObject::HitBoss() {
    if (Sounds() != nullptr) Sounds()->PlaySound(Sounds()->ExplosionSound);
    Destroy(&GetGameObject());
    dv::GameObject& boss = *target;
    PlayBreakEffect(boss);
    Blacken(boss);
    if (auto* body = boss.GetComponent<dv::Rigidbody>()) {
        const dv::Transform& self = GetTransform();
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
        // Equal parts up and forward give a push at 45 degrees to the projectile's heading, of
        // strength 50 * sqrt(2), about 70.7.
        body->AddForce(self.Up() * kBossPush + self.Forward() * kBossPush, dv::ForceMode::Impulse);
        body->AddTorque(self.Right() * kBossSpin);
    }
    // Copied out of the member because this projectile is being destroyed and the delayed call
    // must not depend on it. If the player is gone by then, the call does nothing.
    dv::Ref<PlayerController> player = pc;
    dv::Tween::DelayedCall(
        kBossFinishDelayRealtime,
        [player] {
            if (!player) return;
            if (player->PlayerAnimator) player->PlayerAnimator->SetBool("Run", true);
            player->FinishLine();
        },
        true);
    AudioManager::PlayIfPresent("Explosion");
}

}  // namespace QX
