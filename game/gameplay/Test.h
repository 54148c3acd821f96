#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A rotator for trying out props: circles its object around a target.
class Test : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> target;
    float Rotate_Speed = 0.0f;  // degrees per second
    bool Test1 = false;         // about the world vertical axis
    bool Test2 = false;         // about the world forward axis

    static void Describe(dv::FieldTable<Test>& f);

protected:
    void Update() override;
};

}  // namespace QX
