/*
 * Keeps alreadyAttacked cycling: Update raises it and schedules ResetAttack, which lowers it after
 * timeBetweenAttacks seconds so that the next Update raises it again.
 */
#include "game/opponents/FlyingShooter.h"

#include "engine/sceneio/FieldTable.h"

namespace QX {

void FlyingShooter::Describe(dv::FieldTable<FlyingShooter>& f) {
    f.Add("TargetTag", &FlyingShooter::TargetTag);
    f.Add("timeBetweenAttacks", &FlyingShooter::timeBetweenAttacks);
    f.Add("alreadyAttacked", &FlyingShooter::alreadyAttacked);
}

void FlyingShooter::Update() {
    // One reset is pending at a time.
    if (alreadyAttacked) return;
    alreadyAttacked = true;
    Invoke("ResetAttack", timeBetweenAttacks);
}

void FlyingShooter::ResetAttack() {
    alreadyAttacked = false;
}

}  // namespace QX
