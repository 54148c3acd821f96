/*
 * Kills a living soldier when a part of its body enters the trigger, first taking it off its
 * group's list. If that empties the list at the player's stop, the player is sent on.
 */
#include "game/gameplay/FallChecker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/Tags.h"
#include "game/opponents/EnemyController.h"

namespace QX {

void FallChecker::Describe(dv::FieldTable<FallChecker>& f) {
    f.Add("pc", &FallChecker::pc);
}

void FallChecker::Start() {
    pc = FindObjectOfType<PlayerController>();
}

void FallChecker::OnTriggerEnter(dv::Collider& other) {
    const dv::GameObject& part = other.GetGameObject();
    if (!part.CompareTag(Tags::kEnemy) && !part.CompareTag(Tags::kHead)) return;
    EnemyController* soldier = part.GetComponentInParent<EnemyController>();
    if (soldier == nullptr || soldier->totalHealth <= 0.0f) return;
    // The player is tested before RemoveCounted in the condition below, so without a player the
    // list and the kill bar stay unchanged.
    EnemyCountChecker* group = soldier->GetComponentInParent<EnemyCountChecker>();
    // A fall clears the stop but leaves the group's hostages and bullets as they are.
    if (group != nullptr && pc && group->RemoveCounted(group->Enemies, &soldier->GetGameObject()) &&
        group->IsOpenAt(group->Enemies, *pc)) {
        pc->MoveForward();
    }
    // Runs whether or not the soldier had a group or the gate opened.
    soldier->Kill(nullptr, 0.0f, dv::Vector3(0.0f));
}

}  // namespace QX
