#pragma once

#include "engine/animation/AfterAnimationListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/opponents/RagdollState.h"

namespace dv {
class Animator;
}

namespace QX {

class EnemyController;

// Switches a soldier's body between animation and physics and blends it back over 0.5 s after
// a knock-down.
class RagdollHelper : public dv::Behaviour {
public:
    RagdollState state = RagdollState::animated;

    static void Describe(dv::FieldTable<RagdollHelper>& f);

    bool ragdolled() const { return state != RagdollState::animated; }
    void SetRagdolled(bool value);

protected:
    void Start() override;
};

}  // namespace QX
