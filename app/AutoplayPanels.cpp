#include "app/AutoplayPanels.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace dv::app {

namespace {
// First the prompt over the win panel, then the win panel's decline, then the progression's.
constexpr std::array<std::string_view, 3> kButtons = {"WinPanel/RateUsPopUp/NotNowButton",
                                                      "WinPanel/NoThanksButton",
                                                      "ProgressionPanel/NoThanksButton"};
// A third of a second to read what came up before the tap.
constexpr int kReadFrames = 20;

// The first of the buttons that shows now, or null.
const RectTransform* ShownButton() {
    const GameObject* canvas = GameObject::Find("Canvas");
    if (canvas == nullptr) return nullptr;
    for (const std::string_view path : kButtons) {
        const Transform* button = canvas->GetTransform().Find(path);
        if (button != nullptr && button->GetGameObject().ActiveInHierarchy())
            return button->GetGameObject().GetComponent<RectTransform>();
    }
    return nullptr;
}
}  // namespace

void AutoplayPanels::BeforeFrame(Input& input) {
    const RectTransform* button = ShownButton();
    if (button == nullptr) {
        shownFrames = 0;
        return;
    }
    if (++shownFrames < kReadFrames) return;
    const Vector2 middle = button->ScreenRect().Center();
    spdlog::debug("Autoplay: tap '{}'", button->GetGameObject().Name());
    input.PointerDown(middle);
    input.PointerUp(middle);
    shownFrames = 0;
    ++taps;
}

}  // namespace dv::app
