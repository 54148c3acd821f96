#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/PlayerEnum.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A plain mover for extra actors: forward at a speed, or orbiting a target.
class PlayerMove : public dv::Behaviour {
public:
    PlayerEnum GetPlayer = PlayerEnum::Myplayer;
    float PlayerSpeed = 0.0f;
    float Rotate_Speed = 0.0f;
    dv::Ref<dv::GameObject> target;

    static void Describe(dv::FieldTable<PlayerMove>& f);

protected:
    void FixedUpdate() override;
};

}  // namespace QX
