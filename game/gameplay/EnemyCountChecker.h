#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

class DroidController;
class EnemyController;
class PlayerController;
class RefugeeController;

// One group of a stop: its soldiers, droids, hostages and live bullets; the group gate opens
// when the last soldier (or droid) of the group at the player's stop falls.
class EnemyCountChecker : public dv::Behaviour {
public:
    std::vector<dv::Ref<dv::GameObject>> Enemies;
    std::vector<dv::Ref<dv::GameObject>> Droids;
    std::vector<dv::Ref<RefugeeController>> Refugees;
    std::vector<dv::Ref<dv::GameObject>> bullets;
    int SetNum = 0;

    static void Describe(dv::FieldTable<EnemyCountChecker>& f);

    // The gate as the shot applies it: removes UNIT from its list (Enemies or Droids), counts it
    // on the kill bar, and when that list empties at the player's stop releases the hostages,
    // destroys the bullets and resumes the run. False when UNIT was not listed.
    bool KillSoldier(dv::GameObject* unit, PlayerController& player);
    bool KillDroid(dv::GameObject* unit, PlayerController& player);

    // The gate's steps, for the paths that apply only part of it (a returned bullet, a fall).
    // Removes UNIT from LIST and counts it on the kill bar; false when it was not there.
    bool RemoveCounted(std::vector<dv::Ref<dv::GameObject>>& list, dv::GameObject* unit);
    // LIST is empty and this group is the one at the player's stop.
    bool IsOpenAt(const std::vector<dv::Ref<dv::GameObject>>& list,
                  const PlayerController& player) const;
    // SwitchPanel on every hostage of the group.
    void ReleaseHostages();
    // Destroys the group's enemy bullets still in flight.
    void DestroyBullets();

protected:
    void Start() override;

private:
    bool Kill(std::vector<dv::Ref<dv::GameObject>>& list, dv::GameObject* unit,
              PlayerController& player);
};

}  // namespace QX
