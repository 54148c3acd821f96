#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Button;
}  // namespace dv

namespace QX {

// The phone's back button closes the open pause panel by pressing its resume button, and
// pauses a level in play by pressing the HUD's pause button; losing the app's focus only
// pauses. Each press is the click a tap makes, so both stay wired in the scene alone. Its object
// must keep running while the game is paused.
class PauseOnBack : public dv::Behaviour {
public:
    dv::Ref<dv::Button> pauseButton;
    dv::Ref<dv::Button> resumeButton;  // on the pause panel: open exactly when it is active

    static void Describe(dv::FieldTable<PauseOnBack>& f);

protected:
    void Update() override;

private:
    bool PauseIsOpen() const;
    static bool IsPlaying();
};

}  // namespace QX
