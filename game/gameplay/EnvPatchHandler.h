#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A trigger that switches on a patch of scenery the first time the player passes through it.
class EnvPatchHandler : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> EnvPatch;
    std::string Player_tag = "Action";
    bool Once = false;  // set when the patch went on

    static void Describe(dv::FieldTable<EnvPatchHandler>& f);

protected:
    void OnTriggerEnter(dv::Collider& other) override;
};

}  // namespace QX
