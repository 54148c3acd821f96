#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A window and its broken version: the player's projectile breaks it once (the window hides,
// the broken one shows), and so may any code through Break(). The thrown knife stops short of
// what it was thrown at, so the window carries a trigger zone reaching out in front of the pane
// (content/prefabs/Window.json).
class GlassBreak : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> glass;
    dv::Ref<dv::GameObject> brokenGlass;

    static void Describe(dv::FieldTable<GlassBreak>& f);

    // Hides the window and shows the broken one, the first time only.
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
