/*
 * Sets the speed of the timeline on its own object once, at start, so a later change to newSpeed
 * does nothing here.
 */
#include "game/gameplay/TimelineSpeed.h"

#include <spdlog/spdlog.h>

#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void TimelineSpeed::Describe(dv::FieldTable<TimelineSpeed>& f) {
    f.Add("newSpeed", &TimelineSpeed::newSpeed);
    f.Add("pd", &TimelineSpeed::pd);
}

void TimelineSpeed::Start() {
    // Replaces a director named in the scene: the one on this object is driven.
    pd = GetComponent<dv::PlayableDirector>();
    if (!pd) {
        spdlog::warn("TimelineSpeed on '{}' has no PlayableDirector beside it",
                     GetGameObject().Name());
        return;
    }
    pd->SetSpeed(newSpeed);
}

}  // namespace QX
