#include "game/frontend/Loading.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/SoundController.h"
#include "game/services/AnalyticsManager.h"

namespace QX {

namespace {
constexpr float kFirstWaitSeconds = 0.1f;
// The scene loader stops at 0.9 while activation is held; the bar aims this far beyond.
constexpr float kProgressLead = 0.1f;
constexpr float kAdShownPast = 0.5f;
constexpr float kActivateFrom = 0.99f;
constexpr int kMenuMusic = 0;
constexpr const char* kMainMenu = "MainMenu";
}  // namespace

void Loading::Describe(dv::FieldTable<Loading>& f) {
    f.Add("Percentage", &Loading::Percentage);
    f.Add("Progress", &Loading::Progress);
    f.Add("target", &Loading::target);
    f.Add("IsSpalsh", &Loading::IsSpalsh);
    f.Add("InterstetialAd", &Loading::InterstetialAd);
    f.Add("IsAdShown", &Loading::IsAdShown);
    f.Add("fillSpeed", &Loading::fillSpeed);
}

void Loading::SetScreen(std::string_view _target) {
    target = std::string(_target);
}

void Loading::Start() {
    started = true;
    Begin();
}

void Loading::OnEnable() {
    // Shown again after being hidden (the menu's back button): the routine stopped with the
    // object, so it starts over with the load it already asked for.
    if (started) Begin();
}

void Loading::Begin() {
    if (IsSpalsh) {
        StartRoutine(LoadScene());
    } else {
        OnSceneLoad();
    }
}

void Loading::OnSceneLoad() {
    if (target == kMainMenu && SoundController::Instance) {
        SoundController::Instance->PlayMusic(kMenuMusic);
    }
    StartRoutine(LoadScene());
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->CustomScreenEvent("Loading_" + target);
    } else {
        spdlog::warn("No AnalyticsManager: the loading screen's event is lost");
    }
}

float Loading::NextFill(float fill, float progress, float frameTime) const {
    const float gap = std::abs(progress - fill);
    const float step = frameTime * fillSpeed;
    // Within one step of the load the bar lands on it (t reaches 1); a zero gap is that too.
    const float t = gap <= step ? 1.0f : std::clamp(step / gap, 0.0f, 1.0f);
    return fill + (progress + kProgressLead - fill) * t;
}

std::string Loading::PercentText(float fill) {
    return fmt::format("{:02d}%", static_cast<int>(std::lround(fill * 100.0f)));
}

std::shared_ptr<dv::AsyncOperation> Loading::StartLoad() {
    if (operation && operationTarget == target && !operation->Failed()) return operation;
    operation = dv::SceneManager::LoadSceneAsync(target);
    operationTarget = target;
    if (operation) operation->SetAllowSceneActivation(false);
    return operation;
}

dv::Routine Loading::LoadScene() {
    float fill = 0.0f;
    ShowFill(fill);
    if (Percentage) Percentage->text = "00";
    co_await dv::WaitForSeconds(kFirstWaitSeconds);
    const std::shared_ptr<dv::AsyncOperation> load = StartLoad();
    // An unknown scene was logged by the loader; the screen stays as it is.
    if (!load) co_return;
    while (true) {
        co_await dv::EndOfFrame();
        // Only a loading screen that outlives its load gets here: this is its one routine.
        if (load->IsDone() && fill == load->Progress()) co_return;
        fill = std::clamp(NextFill(fill, load->Progress(), dv::Time::DeltaTime()), 0.0f, 1.0f);
        ShowFill(fill);
        if (Percentage) Percentage->text = PercentText(fill);
        ShowAdPastHalf(fill);
        if (fill >= kActivateFrom) load->SetAllowSceneActivation(true);
    }
}

void Loading::ShowFill(float fill) {
    if (Progress) Progress->SetFillAmount(fill);
}

void Loading::ShowAdPastHalf(float fill) {
    if (IsAdShown || !InterstetialAd || fill <= kAdShownPast) return;
    InterstetialAd->SetActive(true);
    IsAdShown = true;
}

}  // namespace QX
