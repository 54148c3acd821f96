/*
 * Registers the fields of a stop marker for scene data; the class adds no start-up or per-frame
 * work of its own.
 */
#include "game/gameplay/WayPointStopper.h"

#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/PlayerController.h"

namespace QX {

void WayPointStopper::Describe(dv::FieldTable<WayPointStopper>& f) {
    f.Add("index", &WayPointStopper::index);
    f.Add("isDoneOnce", &WayPointStopper::isDoneOnce);
    f.Add("_playerController", &WayPointStopper::_playerController);
    f.Add("player", &WayPointStopper::player);
}

}  // namespace QX
