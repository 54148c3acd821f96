/*
 * Takes a snapshot of the enabled soldiers, droids, bullets and knives when built, then turns it
 * into a ranked list of things to throw at. Each Add step filters one kind by whether it matters
 * now, whether knives in flight already deal with it and whether a part of it shows on screen.
 * Ranked then sorts what is left by urgency and distance. The knives are shared by all three
 * steps, as they tell which targets are already taken care of. Objects are held by plain pointer,
 * so neither the snapshot nor its targets may outlive them.
 */
#include "app/AutoplayTargets.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/MoveToObject.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/Tags.h"
#include "game/opponents/DroidController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/MoveBullet.h"

namespace dv::app {

namespace {
// A bullet nearer than this reaches the player before a throw could meet it.
constexpr float kMinBulletDistance = 4.0f;
// Units outside every group are fought only this close, metres.
constexpr float kUngroupedRange = 35.0f;
// Taps this close to the screen's edge are not trusted to land, pixels.
constexpr float kEdgeMargin = 8.0f;

// The enabled T of the active objects: the lookup by type is kept between frames until the
// scenes' structure changes, where a fresh walk would look at every component of every object.
template <class T>
void KeepEnabled(std::vector<T*>& into) {
    for (T* match : Object::FindObjectsOfType<T>(false)) {
        if (match->IsEnabled()) into.push_back(match);
    }
}

// Soldiers and droids are equally urgent; among equals the nearest comes first.
int Urgency(AutoplayTarget::Kind kind) {
    // Droid is last in the enum, so it borrows Soldier's rank: a droid at 10 metres goes before a
    // soldier at 15, but after any shooter or bullet.
    return kind == AutoplayTarget::Kind::Droid ? static_cast<int>(AutoplayTarget::Kind::Soldier)
                                               : static_cast<int>(kind);
}

// Kind outweighs distance: a shooter at 30 metres goes before a soldier at 5. Two equal targets
// compare false both ways, which std::sort requires.
bool MoreUrgent(const AutoplayTarget& a, const AutoplayTarget& b) {
    if (Urgency(a.kind) != Urgency(b.kind)) return Urgency(a.kind) < Urgency(b.kind);
    return a.distance < b.distance;
}
}  // namespace

AutoplayTargets::AutoplayTargets(const QX::PlayerController& playerController,
                                 const Camera& mainCamera)
    : player(playerController), camera(mainCamera) {
    Collect();
}

void AutoplayTargets::Collect() {
    KeepEnabled(soldiers);
    KeepEnabled(droids);
    KeepEnabled(bullets);
    KeepEnabled(knives);
}

std::vector<AutoplayTarget> AutoplayTargets::Ranked() const {
    std::vector<AutoplayTarget> found;
    AddBullets(found);
    AddSoldiers(found);
    AddDroids(found);
    std::sort(found.begin(), found.end(), MoreUrgent);
    return found;
}

void AutoplayTargets::AddBullets(std::vector<AutoplayTarget>& found) const {
    for (const QX::MoveBullet* bullet : bullets) {
        const GameObject& root = bullet->GetGameObject();
        // A bullet that is not moving or has been turned back is no threat to answer.
        if (!bullet->move || bullet->BulletReversed) continue;
        const Vector3 at = root.GetTransform().Position();
        const float distance = DistanceTo(at);
        // One knife on its way is enough for a bullet, so they are counted here and no damage is
        // summed. These tests come before the walk over the bullet's colliders, which then runs
        // only for bullets still in question.
        if (distance < kMinBulletDistance || !OnScreen(at) || KnivesAt(root) > 0) continue;
        std::vector<Vector3> points = PartCentres(root, QX::Tags::kBullet);
        if (points.empty()) continue;  // nothing a ray could classify as a bullet
        found.push_back({AutoplayTarget::Kind::Bullet, &root, std::move(points), {}, distance});
    }
}

void AutoplayTargets::AddSoldiers(std::vector<AutoplayTarget>& found) const {
    for (const QX::EnemyController* soldier : soldiers) {
        const GameObject& root = soldier->GetGameObject();
        if (!FightsNow(root)) continue;
        const float pending =
            PendingDamage(root, soldier->healthReduceOnBodyHit, soldier->healthReduceOnHeadHit);
        // With 100 health and 40 lost per body hit at multiplier 1, two knives in flight leave 20
        // and the soldier stays a target; a third leaves -20 and he is dropped, so the next throw
        // goes elsewhere.
        if (soldier->totalHealth - pending <= 0.0f) continue;
        const auto kind =
            soldier->IdleEnemy ? AutoplayTarget::Kind::Shooter : AutoplayTarget::Kind::Soldier;
        // Head and body points stay in separate lists so that the choice between them is left to
        // whoever aims. A soldier with his head off screen still counts through his body points.
        AutoplayTarget target{kind, &root, PartCentres(root, QX::Tags::kHead),
                              PartCentres(root, QX::Tags::kEnemy),
                              DistanceTo(root.GetTransform().Position())};
        if (target.aimPoints.empty() && target.fallbackPoints.empty()) continue;
        found.push_back(std::move(target));
    }
}

void AutoplayTargets::AddDroids(std::vector<AutoplayTarget>& found) const {
    for (const QX::DroidController* droid : droids) {
        const GameObject& root = droid->GetGameObject();
        // A droid joins the fight when its set piece starts it or its group's stop is reached.
        if (!droid->Walking && !FightsNow(root)) continue;
        // A droid has a single hit value, passed for both cases, so the tag of the part aimed at
        // makes no difference.
        const float pending =
            PendingDamage(root, droid->healthReduceOnBodyHit, droid->healthReduceOnBodyHit);
        if (droid->totalHealth - pending <= 0.0f) continue;
        std::vector<Vector3> points = PartCentres(root, QX::Tags::kDroid);
        if (points.empty()) continue;
        const float distance = DistanceTo(root.GetTransform().Position());
        found.push_back({AutoplayTarget::Kind::Droid, &root, std::move(points), {}, distance});
    }
}

// A grouped unit is judged by its group alone: however near it stands, it waits until the player's
// StoppedTrigger equals the group's SetNum. Range decides only for units with no group above them,
// and is measured from the player, not the camera.
bool AutoplayTargets::FightsNow(const GameObject& unit) const {
    if (auto* group = unit.GetComponentInParent<QX::EnemyCountChecker>())
        return group->SetNum == player.StoppedTrigger;
    const Vector3 playerAt = player.GetTransform().Position();
    return glm::length(unit.GetTransform().Position() - playerAt) < kUngroupedRange;
}

bool AutoplayTargets::OnScreen(const Vector3& world) const {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    const Vector4 rect = camera.PixelRect();
    // The depth test is needed because a point behind the camera can still project to x and y
    // inside the picture. The rect holds x, y, width and height, so with x 0 and width 1080 a
    // point passes between 8 and 1072, both ends excluded.
    return screen.z > camera.nearClipPlane && screen.x > rect.x + kEdgeMargin &&
           screen.y > rect.y + kEdgeMargin && screen.x < rect.x + rect.z - kEdgeMargin &&
           screen.y < rect.y + rect.w - kEdgeMargin;
}

int AutoplayTargets::KnivesAt(const GameObject& root) const {
    int flying = 0;
    for (const QX::MoveToObject* knife : knives) {
        const GameObject* aimed = knife->target.Get();
        // The target may no longer resolve to an object, so it is checked for null before its
        // transform is used.
        if (knife->Throw && aimed != nullptr &&
            aimed->GetTransform().IsChildOf(root.GetTransform()))
            ++flying;
    }
    return flying;
}

float AutoplayTargets::PendingDamage(const GameObject& root, float bodyHit, float headHit) const {
    float damage = 0.0f;
    for (const QX::MoveToObject* knife : knives) {
        const GameObject* aimed = knife->target.Get();
        if (!knife->Throw || aimed == nullptr ||
            !aimed->GetTransform().IsChildOf(root.GetTransform()))
            continue;
        // Each knife is priced by the part it was aimed at, not by where it will really land. With
        // 100 for the head, 40 for the body and multiplier 1, one knife at each adds up to 140.
        damage +=
            (aimed->CompareTag(QX::Tags::kHead) ? headHit : bodyHit) * knife->DamageMultiplier;
    }
    return damage;
}

float AutoplayTargets::DistanceTo(const Vector3& world) const {
    return glm::length(world - camera.GetTransform().Position());
}

std::vector<Vector3> AutoplayTargets::PartCentres(const GameObject& root,
                                                  std::string_view tag) const {
    std::vector<Vector3> centres;
    for (Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        // The shot classifies what the ray reports: the body's object, else the collider's.
        const Rigidbody* body = collider->AttachedRigidbody();
        // Where a body is attached, its object's tag decides and the collider's own is ignored, so
        // a tag set only on a child collider has no effect here.
        const GameObject& reported = body ? body->GetGameObject() : collider->GetGameObject();
        if (!reported.CompareTag(tag)) continue;
        Vector3 position;
        Quaternion rotation;
        collider->ShapePose(position, rotation);
        // Only the screen's bounds are tested, not whether something stands in front of the point.
        // An empty result thus means no matching part is on screen, and the callers drop or keep
        // the unit on that.
        if (OnScreen(position)) centres.push_back(position);
    }
    return centres;
}

}  // namespace dv::app
