#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Camera;
class Prefab;
}  // namespace dv

namespace QX {

class PlayerController;

// Turns a fire request into an aim: a ray from the camera through the pointer.
class RayCaster : public dv::Behaviour {
public:
    dv::Ref<dv::Camera> camera;
    const dv::Prefab* dummyPos = nullptr;
    const dv::Prefab* DroneDummyPos = nullptr;
    dv::Ref<PlayerController> PC;
    bool StopThrow = false;

    static void Describe(dv::FieldTable<RayCaster>& f);

    void OnShoot();
    void CheckObjectWithRay();
    void AutoShoot(dv::GameObject* target);

    DV_METHODS(RayCaster, dv::Behaviour, DV_METHOD(RayCaster, OnShoot))

protected:
    void Start() override;

private:
    void HideInstructions();
    void ShowMuzzleFlash();
};

}  // namespace QX
