/*
 * Declares a repeating timer whose state is the alreadyAttacked flag.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/Tags.h"

namespace QX {

// The attack cadence of a flying opponent.
class FlyingShooter : public dv::Behaviour {
public:
    std::string TargetTag{Tags::kPlayer};
    float timeBetweenAttacks = 1.0f;
    bool alreadyAttacked = false;

    static void Describe(dv::FieldTable<FlyingShooter>& f);

    void ResetAttack();

    // Update passes ResetAttack to Invoke as a string, so a rename must change both places.
    DV_METHODS(FlyingShooter, dv::Behaviour, DV_METHOD(FlyingShooter, ResetAttack))

protected:
    void Update() override;
};

}  // namespace QX
