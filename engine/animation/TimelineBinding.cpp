/*
 * Ties the scene data keys of a track binding to its two fields.
 */
#include "engine/animation/TimelineBinding.h"

#include "engine/sceneio/FieldTable.h"

namespace dv {

void TimelineBinding::Describe(FieldTable<TimelineBinding>& f) {
    f.Add("track", &TimelineBinding::track);
    f.Add("target", &TimelineBinding::target);
}

}  // namespace dv
