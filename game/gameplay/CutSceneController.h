#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class Animator;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// The intro of a level: cut-scene cameras play while the HUD is hidden, then the player's body
// and the play camera take over and the level object is switched on.
class CutSceneController : public dv::Behaviour {
public:
    dv::Ref<dv::Animator> Lower, Upper;  // the player's lower and upper body
    dv::Ref<dv::GameObject> Player;
    std::vector<dv::Ref<dv::GameObject>> CanvasObjects;  // the HUD canvases
    std::vector<dv::Ref<dv::GameObject>> Cameras;        // 0 and 1 the intro's, 2 the last shot
    bool IsCutscene = false;  // true: an intro that only plays its own animation
    dv::Ref<dv::GameObject> CutSceneParentObj;

    static void Describe(dv::FieldTable<CutSceneController>& f);

    // The played intro: camera 1 at 1.5 s, the player at 4.1 s, the hand-over at 4.4 s.
    dv::Routine StartCutScene();
    // Shows the player and starts its lower and upper body animations.
    void OffCutScene();
    // Hands over to play: HUD back, last cut-scene camera off, level on, cut scene gone.
    void Wait();
    // Ends an intro that switched the level on itself.
    void StopCutsceneBase();
    // As Wait, leaving the level objects as they are.
    void WaitForBaseLvl();

    DV_METHODS(CutSceneController, dv::Behaviour, DV_METHOD(CutSceneController, StopCutsceneBase),
               DV_METHOD(CutSceneController, WaitForBaseLvl))

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowHud(bool shown);
    void SwitchCamera(std::size_t index, bool active);
    void EndCutScene();
};

}  // namespace QX
