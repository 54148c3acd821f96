#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "tests/frontend/MenuStandIn.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/LevelLibraries.h"

namespace dv::test {

// The armoury and the store as the main menu holds them: tests/frontend/MenuScene.json (a
// canvas with the two screens' prefabs, a top bar, the dialog and a stand-in of the menu's
// controller) with the boot scene's Controller and its packs and the sound service, on the real
// engine loop with the game's profile and services and the systems the game runs with, at
// 540 × 960. Both screens start closed, as the menu starts.
class ShopMenuFixture : private LevelLibraries, public GameServicesFixture {
protected:
    ShopMenuFixture();

    // Loads `scene` as "MainMenu" and runs the frames that start it; false when it did not load.
    bool Load();
    // The app closed and started again: every object goes, the profile file is closed and opened
    // again, and the menu loads afresh.
    bool Restart();

    // Shows or hides the screen root NAME under the canvas ("ArmouryScreen"), as the menu does,
    // and runs a frame.
    void Open(std::string_view name);
    void Close(std::string_view name);

    // A tap (press and release in one frame) at the centre of the widget at PATH
    // ("Canvas/ArmouryScreen/RandomUnlock") through the input system; false when it is not
    // shown or its centre lies off the screen.
    bool Press(std::string_view path);
    // A tap at PIXEL (bottom-left origin).
    void Tap(Vector2 pixel);
    // Down, moves by STEP pixels on each of COUNT frames, and up, starting at PIXEL.
    void Drag(Vector2 pixel, Vector2 step, int count);

    void Frames(int count);
    void Seconds(float seconds);

    // The object at PATH from a root of the loaded scenes, inactive ones included, or null.
    static GameObject* Find(std::string_view path);
    template <class T>
    static T* At(std::string_view path) {
        GameObject* object = Find(path);
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }
    // Whether the object at PATH is shown (active in the hierarchy).
    static bool Shown(std::string_view path);
    MenuStandIn& Menu() const;

    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    // The scene document Load uses; a test may change it before loading.
    nlohmann::json scene;
};

}  // namespace dv::test
