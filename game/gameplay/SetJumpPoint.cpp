/*
 * Puts its object midway between two transforms, then turns it to the end point and the start
 * point to it; the move comes first because both turns depend on it.
 */
#include "game/gameplay/SetJumpPoint.h"

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void SetJumpPoint::Describe(dv::FieldTable<SetJumpPoint>& f) {
    f.Add("startPoint", &SetJumpPoint::startPoint);
    f.Add("endPoint", &SetJumpPoint::endPoint);
}

void SetJumpPoint::SetMidPOint() {
    if (!startPoint || !endPoint) return;
    dv::Transform& self = GetTransform();
    self.SetPosition((startPoint->Position() + endPoint->Position()) * 0.5f);
    self.LookAt(*endPoint);
    startPoint->LookAt(self);
}

}  // namespace QX
