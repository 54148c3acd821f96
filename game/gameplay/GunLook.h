#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// Turns its object to face the player while the level is playing.
class GunLook : public dv::Behaviour {
public:
    dv::Ref<dv::Transform> player;

    static void Describe(dv::FieldTable<GunLook>& f);

protected:
    void Update() override;
};

}  // namespace QX
