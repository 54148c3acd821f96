/*
 * Drives the real menu from a test: it boots through the splash, looks objects up by path in the
 * active scene, and feeds touches and the back button to the input system. The drag and back
 * helpers tick the engine themselves, so their effects can be checked as soon as they return.
 * Menu() and the menu's paths depend on a successful BootToMenu, which Restart also ends with.
 */
#include "tests/frontend/MenuFixture.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/sceneio/ReferenceScope.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/MainMenuManager.h"
#include "game/profile/Controller.h"

namespace dv::test {

bool MenuFixture::BootToMenu(int* frames) {
    // The fixture's Controller knows the level table only; the app's is the boot scene's.
    if (QX::Controller::Instance) {
        Object::Destroy(&QX::Controller::Instance->GetGameObject());
        engine.Tick();
    }
    // So are its advert facades: the boot scene carries the app's.
    StopAdverts();
    std::string error;
    if (!LoadContentScene("Boot", &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    int count = 0;
    // A splash that never hands over ends the loop after 600 frames, so the test fails instead of
    // hanging.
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

bool MenuFixture::Restart() {
    // Only roots are destroyed here; their children go with them.
    for (GameObject* object : GameObject::AllInLoadedScenes(true)) {
        if (object->ParentObject() == nullptr) Object::Destroy(object);
    }
    engine.Tick();
    // The store is uninstalled before it is closed, so SavedData is not left pointing at a dead
    // object, and closed before the same file is opened again.
    SavedData::Install(nullptr);
    store.reset();
    store = KeyValueStore::Open(folder / "profile.db");
    SavedData::Install(store.get());
    return BootToMenu();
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
    const Vector2 centre = rect->ScreenRect().Center();
    // A player can only touch what lies on the screen.
    if (!Rect{0.0f, 0.0f, kScreenWidth, kScreenHeight}.Contains(centre)) {
        ADD_FAILURE() << path << " lies off the screen";
        return false;
    }
    TapAt(centre);
    return true;
}

// Each pointer change gets its own frame. From (100, 200) with step (10, 0) and count 3, the
// release comes at (130, 200) after five ticks.
void MenuFixture::Drag(Vector2 pixel, Vector2 step, int count) {
    Input::Current().PointerDown(pixel);
    engine.Tick();
    for (int i = 0; i < count; ++i) {
        pixel += step;
        Input::Current().PointerMove(pixel);
        engine.Tick();
    }
    Input::Current().PointerUp(pixel);
    engine.Tick();
}

void MenuFixture::PressBack() {
    Input::Current().PressBack();
    engine.Tick();
}

QX::MainMenuManager& MenuFixture::Menu() {
    // Dereferenced unchecked, so call this only while a menu is awake.
    return *QX::MainMenuManager::Current();
}

}  // namespace dv::test
