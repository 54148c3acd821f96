/*
 * Tracks the soldiers and droids of one group and acts when either list runs out. Start gathers
 * them from the object's children and adds their number to the kill bar's total. KillSoldier and
 * KillDroid share Kill, which removes and counts the unit, then tests the gate and runs its
 * effects. The single steps are public, so FallChecker can remove and test without freeing
 * hostages or destroying bullets.
 */
#include "game/gameplay/EnemyCountChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/DroidController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "game/opponents/RefugeeController.h"

namespace QX {

void EnemyCountChecker::Describe(dv::FieldTable<EnemyCountChecker>& f) {
    f.Add("Enemies", &EnemyCountChecker::Enemies);
    f.Add("Droids", &EnemyCountChecker::Droids);
    f.Add("Refugees", &EnemyCountChecker::Refugees);
    f.Add("bullets", &EnemyCountChecker::bullets);
    f.Add("SetNum", &EnemyCountChecker::SetNum);
}

void EnemyCountChecker::Start() {
    for (dv::Transform* child : GetGameObject().GetTransform().Children()) {
        dv::GameObject& unit = child->GetGameObject();
        if (unit.GetComponent<EnemyController>() != nullptr) Enemies.emplace_back(&unit);
        if (unit.GetComponent<DroidController>() != nullptr) Droids.emplace_back(&unit);
        if (auto* hostage = unit.GetComponent<RefugeeController>()) Refugees.emplace_back(hostage);
    }
    if (EnemyFillBar::instance) {
        // Added rather than assigned, so several groups can share one bar: 3 soldiers and 2 droids
        // raise the total by 5. Hostages are not counted.
        EnemyFillBar::instance->totalCount += static_cast<int>(Enemies.size());
        EnemyFillBar::instance->totalCount += static_cast<int>(Droids.size());
    }
}

bool EnemyCountChecker::KillSoldier(dv::GameObject* unit, PlayerController& player) {
    return Kill(Enemies, unit, player);
}

bool EnemyCountChecker::KillDroid(dv::GameObject* unit, PlayerController& player) {
    return Kill(Droids, unit, player);
}

bool EnemyCountChecker::Kill(std::vector<dv::Ref<dv::GameObject>>& list, dv::GameObject* unit,
                             PlayerController& player) {
    // A unit that is no longer listed stops here, so a second hit on it neither counts again nor
    // reopens the gate.
    if (!RemoveCounted(list, unit)) return false;
    // Only the list the unit came from is tested: when the last soldier falls while 2 droids still
    // stand, the gate opens.
    if (IsOpenAt(list, player)) {
        ReleaseHostages();
        DestroyBullets();
        player.DelayMovement();
    }
    return true;
}

bool EnemyCountChecker::RemoveCounted(std::vector<dv::Ref<dv::GameObject>>& list,
                                      dv::GameObject* unit) {
    // Without this test a null unit could match an empty entry and count as a kill.
    if (unit == nullptr) return false;
    const auto found =
        std::find_if(list.begin(), list.end(), [unit](const auto& entry) { return entry == unit; });
    if (found == list.end()) return false;
    list.erase(found);
    if (EnemyFillBar::instance) ++EnemyFillBar::instance->count;
    return true;
}

bool EnemyCountChecker::IsOpenAt(const std::vector<dv::Ref<dv::GameObject>>& list,
                                 const PlayerController& player) const {
    // A list emptied while the player is at another stop does not open the gate.
    return list.empty() && SetNum == player.StoppedTrigger;
}

void EnemyCountChecker::ReleaseHostages() {
    for (const dv::Ref<RefugeeController>& hostage : Refugees) {
        if (hostage) hostage->SwitchPanel();
    }
}

void EnemyCountChecker::DestroyBullets() {
    for (const dv::Ref<dv::GameObject>& bullet : bullets) {
        if (bullet) dv::Object::Destroy(bullet.Get());
    }
    bullets.clear();
}

}  // namespace QX
