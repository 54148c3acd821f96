#include "tests/frontend/MenuFixture.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/sceneio/ReferenceScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenuManager.h"

namespace dv::test {

bool MenuFixture::BootToMenu(int* frames) {
    std::string error;
    if (!LoadContentScene("Boot", &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    int count = 0;
    constexpr int kLimit = 600;
    while (engine.Scenes().Active().Name() != "MainMenu" && count < kLimit) {
        engine.Tick();
        ++count;
    }
    if (frames != nullptr) *frames = count;
    // The menu's components start on the frame after the switch.
    engine.Tick();
    return QX::MainMenuManager::Current() != nullptr;
}

GameObject* MenuFixture::At(std::string_view path) {
    return ReferenceScope{&engine.Scenes().Active(), nullptr}.Resolve(path);
}

bool MenuFixture::Shown(std::string_view path) {
    const GameObject* object = At(path);
    return object != nullptr && object->ActiveInHierarchy();
}

std::string MenuFixture::TextAt(std::string_view path) {
    const GameObject* object = At(path);
    const Text* label = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return label != nullptr ? label->text : "(missing)";
}

bool MenuFixture::Press(std::string_view path) {
    const GameObject* object = At(path);
    const auto* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || !object->ActiveInHierarchy()) {
        ADD_FAILURE() << "no button shown at " << path;
        return false;
    }
    TapAt(rect->ScreenRect().Center());
    return true;
}

void MenuFixture::PressBack() {
    Input::Current().PressBack();
    engine.Tick();
}

QX::MainMenuManager& MenuFixture::Menu() {
    return *QX::MainMenuManager::Current();
}

}  // namespace dv::test
