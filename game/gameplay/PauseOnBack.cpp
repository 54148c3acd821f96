#include "game/gameplay/PauseOnBack.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/gameplay/GamePlayManager.h"

namespace QX {

namespace {
// The click a tap makes: the button's listeners, then the calls the scene gave it.
void Press(dv::Button& button) {
    button.OnPointerClick(dv::PointerEventData{});
}
}  // namespace

void PauseOnBack::Describe(dv::FieldTable<PauseOnBack>& f) {
    f.Add("pauseButton", &PauseOnBack::pauseButton);
    f.Add("resumeButton", &PauseOnBack::resumeButton);
}

bool PauseOnBack::PauseIsOpen() const {
    return resumeButton && resumeButton->GetGameObject().ActiveInHierarchy();
}

bool PauseOnBack::IsPlaying() {
    const GamePlayManager* level = GamePlayManager::Instance.Get();
    return level != nullptr && level->currentGameState == GameState::Playing;
}

void PauseOnBack::Update() {
    const bool back = dv::Input::BackPressed();
    if (!back && !dv::Input::FocusLost()) return;
    if (PauseIsOpen()) {
        // Back closes the panel on top; a lost focus leaves the pause as it is.
        if (back) Press(*resumeButton);
        return;
    }
    if (IsPlaying() && pauseButton) Press(*pauseButton);
}

}  // namespace QX
