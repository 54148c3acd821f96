#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "tests/support/ContentLevelFixture.h"

namespace QX {
class MainMenuManager;
}

namespace dv::test {

// The repository's scenes on the real engine loop, entered as a player enters them: the boot
// scene with its services, whose splash hands over to "MainMenu" by itself. Buttons are pressed
// where they are drawn, through the input system.
class MenuFixture : public ContentLevelFixture {
protected:
    // Loads "Boot" and runs frames until the splash has started "MainMenu"; true once the menu
    // woke. The boot scene's own Controller (with the store's packs) takes over from the
    // fixture's. FRAMES, when given, receives how many frames the hand-over took.
    bool BootToMenu(int* frames = nullptr);
    // The app closed and started again: every object goes, the services' too, the profile file
    // is closed and opened again, and the boot scene hands over to the menu afresh.
    bool Restart();

    // The object at PATH ("Canvas/TopBar/Gold") of the active scene, inactive ones too; null
    // when there is none.
    GameObject* At(std::string_view path);
    // The component T of the object at PATH, or null.
    template <class T>
    T* At(std::string_view path) {
        GameObject* object = At(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Whether the object at PATH is there and shown (active with its parents).
    bool Shown(std::string_view path);
    // The text of the label at PATH; "(missing)" when there is none.
    std::string TextAt(std::string_view path);
    // A tap at the centre of the button at PATH, through the input system; false (and a test
    // failure) when it is not shown or its centre lies off the screen.
    bool Press(std::string_view path);
    // Down at PIXEL, a move by STEP pixels on each of COUNT frames, and up.
    void Drag(Vector2 pixel, Vector2 step, int count);
    // The phone's back button, in one frame.
    void PressBack();

    static QX::MainMenuManager& Menu();
};

}  // namespace dv::test
