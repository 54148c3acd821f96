#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A level-design aid: places a jump point halfway between two points.
class SetJumpPoint : public dv::Behaviour {
public:
    dv::Ref<dv::Transform> startPoint, endPoint;

    static void Describe(dv::FieldTable<SetJumpPoint>& f);
    void SetMidPOint();
};

}  // namespace QX
