#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

class PlayerController;

// A trigger below the play area that kills the living soldiers who fall into it.
class FallChecker : public dv::Behaviour {
public:
    dv::Ref<PlayerController> pc;

    static void Describe(dv::FieldTable<FallChecker>& f);

protected:
    void Start() override;
    void OnTriggerEnter(dv::Collider& other) override;
};

}  // namespace QX
