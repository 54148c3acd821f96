/*
 * Counts the magazine down with each shot and, once it is empty, runs a timed reload that drains a
 * bar with clicks before refilling the count. playerShot starts the reload, and ReloadRoutine
 * carries it across frames, calling LowerReloadBar for each step. Zoom clicks go out to a static
 * handler list shared by all instances. A separate path shows the health bar and fades the hurt
 * image.
 */
#include "game/gameplay/InputUIHandler.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Spawner.h"

namespace QX {

std::vector<InputUIHandler::OnClickZoomButtonDelegate> InputUIHandler::clickZoom;

namespace {
constexpr float kReloadStartDelay = 0.5f;
constexpr float kReloadStep = 0.012f;
constexpr float kFirstClickMark = 0.8f;
constexpr float kClickMarkStep = 0.2f;
// Marks at 0.8, 0.6, 0.4 and 0.2, counted rather than accumulated: 0.8 less 0.2 four times in
// floats leaves a residue just above 0 that the emptied bar would pass for a fifth click.
constexpr int kClickMarks = 4;
constexpr float kHurtFadeSeconds = 3.0f;
}  // namespace

void InputUIHandler::Describe(dv::FieldTable<InputUIHandler>& f) {
    f.Add("bulletCount", &InputUIHandler::bulletCount);
    f.Add("startbulletCount", &InputUIHandler::startbulletCount);
    f.Add("ReloadBar", &InputUIHandler::ReloadBar);
    f.Add("BulletCountText", &InputUIHandler::BulletCountText);
    f.Add("reloadObject", &InputUIHandler::reloadObject);
    f.Add("HealthBar", &InputUIHandler::HealthBar);
    f.Add("spotted", &InputUIHandler::spotted);
    f.Add("PlayerHurtImage", &InputUIHandler::PlayerHurtImage);
    f.Add("waitForReload", &InputUIHandler::waitForReload);
}

void InputUIHandler::Start() {
    bulletCount = startbulletCount;
}

void InputUIHandler::playerShot() {
    if (Spawner::Instance && Spawner::Instance->currentLevel >= 1 && spotted) {
        spotted->SetActive(true);
    }
    --bulletCount;
    ShowBulletCount();
    // With five rounds, the fifth shot brings the count to 0 and starts the reload.
    if (bulletCount <= 0) Reload();
}

void InputUIHandler::OnClickZoomButton() {
    // A copy: a handler may register or remove handlers.
    const std::vector<OnClickZoomButtonDelegate> handlers = clickZoom;
    for (const auto& handler : handlers) {
        if (handler) handler();
    }
}

void InputUIHandler::Reload() {
    StartRoutine(ReloadRoutine());
}

dv::Routine InputUIHandler::ReloadRoutine() {
    if (ReloadBar) ReloadBar->SetFillAmount(1.0f);
    if (reloadObject) reloadObject->SetActive(true);
    co_await dv::WaitForSeconds(kReloadStartDelay);
    int clicksMade = 0;
    // The bar falls from 1 in steps of 0.012, so it is empty on the 84th step. Without a bar the
    // loop is skipped and the magazine refills after the 0.5 s delay alone.
    while (ReloadBar && ReloadBar->FillAmount() > 0.0f) {
        if (LowerReloadBar(clicksMade) && reloadObject) {
            if (auto* click = reloadObject->GetComponent<dv::AudioSource>()) click->Play();
        }
        co_await dv::WaitForSeconds(waitForReload);
    }
    bulletCount = startbulletCount;
    ShowBulletCount();
    if (reloadObject) reloadObject->SetActive(false);
    co_await dv::NextFrame();
}

bool InputUIHandler::LowerReloadBar(int& clicksMade) {
    ReloadBar->SetFillAmount(std::max(0.0f, ReloadBar->FillAmount() - kReloadStep));
    // The next mark follows from the clicks so far: after one click it is 0.8 - 0.2 = 0.6. The
    // first click comes on step 17, when the fill drops from 0.808 to 0.796.
    const float mark = kFirstClickMark - kClickMarkStep * static_cast<float>(clicksMade);
    if (clicksMade >= kClickMarks || ReloadBar->FillAmount() >= mark) return false;
    ++clicksMade;
    return true;
}

void InputUIHandler::ShowBulletCount() {
    if (BulletCountText) BulletCountText->text = "x" + std::to_string(bulletCount);
}

void InputUIHandler::PlayerHurtImageIsActive() {
    if (HealthBar) {
        if (dv::GameObject* bar = HealthBar->GetGameObject().ParentObject()) bar->SetActive(true);
    }
    if (!PlayerHurtImage) return;
    // Back to full opacity first, since an earlier fade leaves the image transparent.
    PlayerHurtImage->SetAlpha(1.0f);
    dv::GameObject& flash = PlayerHurtImage->GetGameObject();
    flash.SetActive(true);
    // The image's object may be gone before the fade ends, so the callback holds a reference it
    // can test.
    const dv::Ref<dv::GameObject> flashRef(&flash);
    dv::Tween::Fade(*PlayerHurtImage, 0.0f, kHurtFadeSeconds).OnComplete([flashRef] {
        if (flashRef) flashRef->SetActive(false);
    });
}

}  // namespace QX
