/*
 * Starts a helicopter flight when the player enters the trigger: the craft is put at its start
 * point, flies to the mid point in 3 seconds and then takes one of two branches. The isLastPoint
 * flag decides whether the player gets the rocket launcher on entry and which branch follows
 * arrival. The legs are chained through completion callbacks.
 */
#include "game/gameplay/MoveHeliCopterOnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/RayCaster.h"
#include "game/gameplay/Tags.h"
#include "game/opponents/DroidController.h"

namespace QX {

namespace {

constexpr float kFlyInSeconds = 3.0f;
constexpr float kBossDriftSeconds = 1.5f;
constexpr float kFlyOutSeconds = 7.0f;
const dv::Vector3 kBossDrift{2.0f, 0.0f, 0.0f};

}  // namespace

void MoveHeliCopterOnTrigger::Describe(dv::FieldTable<MoveHeliCopterOnTrigger>& f) {
    f.Add("heliStartPoint", &MoveHeliCopterOnTrigger::heliStartPoint);
    f.Add("heliMidPoint", &MoveHeliCopterOnTrigger::heliMidPoint);
    f.Add("heliEndPoint", &MoveHeliCopterOnTrigger::heliEndPoint);
    f.Add("heli", &MoveHeliCopterOnTrigger::heli);
    f.Add("droids", &MoveHeliCopterOnTrigger::droids);
    f.Add("isLastPoint", &MoveHeliCopterOnTrigger::isLastPoint);
}

void MoveHeliCopterOnTrigger::OnTriggerEnter(dv::Collider& other) {
    dv::GameObject& passer = other.GetGameObject();
    if (!passer.CompareTag(Tags::kPlayer)) return;
    if (isLastPoint) {
        PlayerController* player = passer.GetComponentInParent<PlayerController>();
        // The collider may sit outside the player component's hierarchy, so a search by type is
        // the fallback.
        if (player == nullptr) player = FindObjectOfType<PlayerController>();
        if (player != nullptr) player->SetRocketLauncher();
    }
    if (!heli || !heliStartPoint || !heliMidPoint) return;
    dv::Ref<MoveHeliCopterOnTrigger> self = this;
    // A move of zero duration places the craft; starting the fly-in from its completion makes that
    // leg begin at the start point.
    dv::Tween::Move(heli->GetTransform(), heliStartPoint->Position(), 0.0f).OnComplete([self] {
        if (!self || !self->heli || !self->heliMidPoint) return;
        dv::Tween::Move(self->heli->GetTransform(), self->heliMidPoint->Position(), kFlyInSeconds)
            .OnComplete([self] {
                if (self) self->OnHeliArrived();
            });
    });
}

void MoveHeliCopterOnTrigger::OnHeliArrived() {
    if (!heli) return;
    if (isLastPoint) {
        if (heliMidPoint) {
            // The drift is not waited for: AutoShoot is called as it starts. A mid point at x = 10
            // gives a drift to x = 12.
            dv::Tween::Move(heli->GetTransform(), heliMidPoint->Position() + kBossDrift,
                            kBossDriftSeconds);
        }
        if (RayCaster* caster = FindObjectOfType<RayCaster>()) caster->AutoShoot(heli.Get());
        return;
    }
    for (const auto& droid : droids) {
        if (droid) droid->InitEnemyPos();
    }
    if (heliEndPoint)
        dv::Tween::Move(heli->GetTransform(), heliEndPoint->Position(), kFlyOutSeconds);
}

}  // namespace QX
