/*
 * Registers the burst effect and its broken flag for scene data; nothing here plays it.
 */
#include "game/opponents/BreakEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void BreakEffect::Describe(dv::FieldTable<BreakEffect>& f) {
    f.Add("breakEffect", &BreakEffect::breakEffect);
    f.Add("broken", &BreakEffect::broken);
}

}  // namespace QX
