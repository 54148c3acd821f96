#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Animator;
class Prefab;
}  // namespace dv

namespace QX {

class PlayerController;

// On each weapon: wires the active weapon into the player; the throw and win animations' events
// land here.
class GunController : public dv::Behaviour {
public:
    const dv::Prefab* playerBullet = nullptr;
    dv::Ref<PlayerController> controller;
    dv::Ref<dv::GameObject> bulletSpawnPoint;
    dv::Ref<dv::Animator> handsAnimator;
    dv::Ref<dv::GameObject> IkRightHand;
    const dv::Prefab* muzzle = nullptr;
    dv::Vector3 IkOffset{0.0f};
    std::string shootSound;  // clip name

    static void Describe(dv::FieldTable<GunController>& f);

    void OnFireShot();
    void OnWin();

    DV_METHODS(GunController, dv::Behaviour, DV_METHOD(GunController, OnFireShot),
               DV_METHOD(GunController, OnWin))

protected:
    void OnEnable() override;
};

}  // namespace QX
