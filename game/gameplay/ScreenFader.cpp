#include "game/gameplay/ScreenFader.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace QX {

dv::Ref<ScreenFader> ScreenFader::Instance;

void ScreenFader::Awake() {
    Instance = this;
}

void ScreenFader::Fade(std::function<void()> temp) {
    onMiddle = std::move(temp);
    auto* animator = GetComponent<dv::Animator>();
    if (animator == nullptr) {
        spdlog::error("ScreenFader on '{}' has no Animator to fade", GetGameObject().Name());
        return;
    }
    animator->SetTrigger("Action");
}

void ScreenFader::OnAction() {
    if (!onMiddle) return;
    // Cleared before the call, so a callback that fades again keeps its new callback.
    const std::function<void()> callback = std::exchange(onMiddle, nullptr);
    callback();
}

}  // namespace QX
