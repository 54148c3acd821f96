/*
 * Moves an extra actor on each physics step in the way GetPlayer selects: both runner kinds
 * advance along z by PlayerSpeed, and the third kind circles target by Rotate_Speed.
 */
#include "game/gameplay/PlayerMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void PlayerMove::Describe(dv::FieldTable<PlayerMove>& f) {
    f.Add("GetPlayer", &PlayerMove::GetPlayer);
    f.Add("PlayerSpeed", &PlayerMove::PlayerSpeed);
    f.Add("Rotate_Speed", &PlayerMove::Rotate_Speed);
    f.Add("target", &PlayerMove::target);
}

void PlayerMove::FixedUpdate() {
    const float delta = dv::Time::DeltaTime();
    switch (GetPlayer) {
        case PlayerEnum::Myplayer:
        case PlayerEnum::CutscenePlayer:
            // Scaled by the time step, so PlayerSpeed is per second: 2 over 0.02 s moves 0.04.
            GetTransform().Translate(dv::Vector3(0.0f, 0.0f, PlayerSpeed * delta));
            break;
        case PlayerEnum::RotatePlayer:
            // Without a target, the prop stays where it is.
            if (target) {
                GetTransform().RotateAround(target->GetTransform().Position(),
                                            dv::Vector3(0.0f, 1.0f, 0.0f), Rotate_Speed * delta);
            }
            break;
    }
}

}  // namespace QX
