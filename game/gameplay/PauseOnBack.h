#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Button;
}  // namespace dv

namespace QX {

// Pauses a level in play when the phone's back button is pressed or the app loses the focus,
// by pressing the HUD's pause button as a tap would; in any other state it does nothing.
class PauseOnBack : public dv::Behaviour {
public:
    dv::Ref<dv::Button> pauseButton;

    static void Describe(dv::FieldTable<PauseOnBack>& f);

protected:
    void Update() override;
};

}  // namespace QX
