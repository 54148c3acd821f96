#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

class DroidController;

// The helicopter set piece: flies in when the player passes, releases droids or carries the boss.
class MoveHeliCopterOnTrigger : public dv::Behaviour {
public:
    dv::Ref<dv::Transform> heliStartPoint, heliMidPoint, heliEndPoint;
    dv::Ref<dv::GameObject> heli;
    std::vector<dv::Ref<DroidController>> droids;
    bool isLastPoint = false;

    static void Describe(dv::FieldTable<MoveHeliCopterOnTrigger>& f);

protected:
    void OnTriggerEnter(dv::Collider& other) override;

private:
    // The helicopter reached its mid point: the boss is shot at, or the droids are let loose.
    void OnHeliArrived();
};

}  // namespace QX
