#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

// A crate that breaks into physics pieces when shot.
class breakableObject : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> currentObject;
    dv::Ref<dv::GameObject> BreakableReplacements;

    static void Describe(dv::FieldTable<breakableObject>& f);

    void SwitchObjects();
};

}  // namespace QX
