/*
 * Plays a level's intro along one of two paths, chosen by IsCutscene in OnEnable. When it is
 * false, the StartCutScene routine times the camera changes and then calls OffCutScene and Wait.
 * When it is true, the level goes on at once and a delayed StopCutsceneBase does the hand-over.
 * Both paths finish in EndCutScene, which switches off the cut scene and this object.
 */
#include "game/gameplay/CutSceneController.h"

#include <spdlog/spdlog.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/GamePlayManager.h"

namespace QX {

namespace {

// The first three times run one after another, so lengthening one delays every later step of the
// routine.
constexpr float kFirstShotSeconds = 1.5f;
constexpr float kSecondShotSeconds = 2.6f;
constexpr float kHandOverSeconds = 0.3f;
constexpr float kOwnAnimationSeconds = 5.0f;
constexpr std::size_t kCameraCount = 3;

void SwitchOnLevels() {
    if (GamePlayManager::Instance) GamePlayManager::Instance->LevelsOn();
}

}  // namespace

void CutSceneController::Describe(dv::FieldTable<CutSceneController>& f) {
    f.Add("Lower", &CutSceneController::Lower);
    f.Add("Upper", &CutSceneController::Upper);
    f.Add("Player", &CutSceneController::Player);
    f.Add("CanvasObjects", &CutSceneController::CanvasObjects);
    f.Add("Cameras", &CutSceneController::Cameras);
    f.Add("IsCutscene", &CutSceneController::IsCutscene);
    f.Add("CutSceneParentObj", &CutSceneController::CutSceneParentObj);
}

void CutSceneController::OnEnable() {
    if (!IsCutscene) {
        StartRoutine(StartCutScene());
        return;
    }
    SwitchOnLevels();
    // The method is named by a string, so renaming it means changing this line and the header's
    // DV_METHODS list too.
    Invoke("StopCutsceneBase", kOwnAnimationSeconds);
}

void CutSceneController::Start() {
    // Only a warning: the intro still runs, because SwitchCamera passes over an index the list
    // lacks.
    if (Cameras.size() < kCameraCount) {
        spdlog::warn("Cut scene '{}' has {} of its {} cameras", GetGameObject().Name(),
                     Cameras.size(), kCameraCount);
    }
    ShowHud(false);
}

dv::Routine CutSceneController::StartCutScene() {
    co_await dv::WaitForSeconds(kFirstShotSeconds);
    // The new camera goes on before the old one goes off, so the change leaves no gap without
    // either.
    SwitchCamera(1, true);
    SwitchCamera(0, false);
    co_await dv::WaitForSeconds(kSecondShotSeconds);
    OffCutScene();
    co_await dv::WaitForSeconds(kHandOverSeconds);
    Wait();
}

void CutSceneController::OffCutScene() {
    dv::SetActive(Player, true);
    if (Lower) Lower->SetBool("Lower", true);
    if (Upper) Upper->SetBool("Upper", true);
}

void CutSceneController::Wait() {
    ShowHud(true);
    SwitchCamera(2, false);
    SwitchOnLevels();
    // Last, because it switches off the object this code runs on.
    EndCutScene();
}

void CutSceneController::StopCutsceneBase() {
    OffCutScene();
    WaitForBaseLvl();
}

// The level is not switched on here: on this path OnEnable has already done it.
void CutSceneController::WaitForBaseLvl() {
    ShowHud(true);
    SwitchCamera(2, false);
    EndCutScene();
}

void CutSceneController::ShowHud(bool shown) {
    for (const auto& canvas : CanvasObjects) dv::SetActive(canvas, shown);
}

void CutSceneController::SwitchCamera(std::size_t index, bool active) {
    // Content must give three cameras; a shorter list skips the missing ones.
    if (index < Cameras.size()) dv::SetActive(Cameras[index], active);
}

void CutSceneController::EndCutScene() {
    dv::SetActive(CutSceneParentObj, false);
    GetGameObject().SetActive(false);
}

}  // namespace QX
