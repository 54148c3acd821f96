#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class ParticleSystem;
}  // namespace dv

namespace QX {

// The finish-line props: a spinning rotor and two bursts.
class FinishAnimations : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> rotor;
    std::vector<dv::Ref<dv::ParticleSystem>> PS;
    float speed = 85.0f;  // degrees per frame

    static void Describe(dv::FieldTable<FinishAnimations>& f);

protected:
    void Update() override;
};

}  // namespace QX
