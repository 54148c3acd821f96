#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A window and its broken version: the player's projectile breaks it once (the window hides,
// the broken one shows), and so may any code through Break().
class GlassBreak : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> glass;
    dv::Ref<dv::GameObject> brokenGlass;

    static void Describe(dv::FieldTable<GlassBreak>& f);

    void Break();
    bool IsBroken() const { return broken; }

    DV_METHODS(GlassBreak, dv::Behaviour, DV_METHOD(GlassBreak, Break))

protected:
    void OnCollisionEnter(const dv::Collision& collision) override;
    void OnTriggerEnter(dv::Collider& other) override;

private:
    void TakeHit(const dv::GameObject& other);

    bool broken = false;
};

}  // namespace QX
