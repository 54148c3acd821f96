#include "game/gameplay/LevelFog.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void LevelFog::Describe(dv::FieldTable<LevelFog>& f) {
    f.Add("fogStartDistance", &LevelFog::fogStartDistance);
    f.Add("fogEndDistance", &LevelFog::fogEndDistance);
}

void LevelFog::OnEnable() {
    dv::RenderSettings& look = dv::RenderSettings::Active();
    look.fogStartDistance = std::max(0.0f, fogStartDistance);
    // An end before the start would fog everything at once.
    look.fogEndDistance = std::max(look.fogStartDistance + 1.0f, fogEndDistance);
}

}  // namespace QX
