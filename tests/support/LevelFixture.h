#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/LevelLibraries.h"

namespace dv::test {

// A level running in the real engine loop: the game's profile and services, every component
// type, the repository's prefabs and animators, and the systems the game runs with (input, UI
// events, tweens, physics, animation, a null renderer at 540 × 960, a silent audio device).
// Libraries first: the engine's objects point into them.
class LevelFixture : private LevelLibraries, public GameServicesFixture {
protected:
    LevelFixture();

    // Makes SCENE (a scene document as in content/scenes) the scene "GamePlay" and runs the
    // frame that loads it, then one more so that every Start ran. False (with the message in
    // ERROR) when the document does not build.
    bool LoadLevel(const nlohmann::json& scene, std::string* error = nullptr);
    // The same with the repository's content/scenes/NAME.json.
    bool LoadContentScene(std::string_view name, std::string* error = nullptr);

    // Adds the repository's content/scenes/NAME.json to the build list without loading it, so
    // that the level can leave for it ("MainMenu").
    void AddContentSceneToBuild(std::string_view name);

    void Frames(int count);
    // Runs frames until SECONDS of frame time (1/60 s each, whatever the time scale) passed.
    void Seconds(float seconds);

    // A press and release at PIXEL (bottom-left origin) through the input system, in one frame.
    void TapAt(const Vector2& pixel);
    // Where WORLD lands on the screen through the main camera, in pixels.
    static Vector2 ScreenPointOf(const Vector3& world);

    // The first object of the loaded scenes named NAME (inactive ones too), or null.
    static GameObject* Named(std::string_view name);
    // The component T on the object named NAME, or null.
    template <class T>
    static T* On(std::string_view name) {
        GameObject* object = Named(name);
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }

    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;
};

}  // namespace dv::test
