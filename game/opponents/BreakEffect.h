#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {
class ParticleSystem;
}

namespace QX {

// The burst of an explosive barrel or of the boss, played by the shot that hits it.
class BreakEffect : public dv::Behaviour {
public:
    dv::Ref<dv::ParticleSystem> breakEffect;
    bool broken = false;

    static void Describe(dv::FieldTable<BreakEffect>& f);
};

}  // namespace QX
