#include "game/gameplay/PauseOnBack.h"

#include "engine/input/Input.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/gameplay/GamePlayManager.h"

namespace QX {

void PauseOnBack::Describe(dv::FieldTable<PauseOnBack>& f) {
    f.Add("pauseButton", &PauseOnBack::pauseButton);
}

void PauseOnBack::Update() {
    if (!dv::Input::BackPressed() && !dv::Input::FocusLost()) return;
    const GamePlayManager* level = GamePlayManager::Instance.Get();
    if (level == nullptr || level->currentGameState != GameState::Playing || !pauseButton) return;
    // The click a tap makes: the button's listeners, then the calls the scene gave it, so the
    // pause stays wired in one place.
    pauseButton->OnPointerClick(dv::PointerEventData{});
}

}  // namespace QX
