#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class MeshRenderer;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// Scrolls the texture of a water surface sideways as time goes on.
class WaterOffSet : public dv::Behaviour {
public:
    float scrollSpeed = 0.5f;  // texture widths per second
    dv::Ref<dv::MeshRenderer> rend;

    static void Describe(dv::FieldTable<WaterOffSet>& f);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace QX
