/*
 * Loads a scene from JSON whose button and slider name the methods they call, then works the
 * controls and checks what was reached. The component type is registered by name, the scene file
 * is written and added to the build, and a load followed by one frame brings the objects to life.
 * Calls that find their method show up in the counter or in the opened panel, the others as
 * warnings in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/setup/EngineComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

// Counts the calls that controls make on it by name.
class CallCounter : public Behaviour {
public:
    int shots = 0;
    int volumeChanges = 0;

    void OnShoot() { ++shots; }
    void OnVolume() { ++volumeChanges; }
    // Lists the methods that can be called by name. OnReload is not among them, which is what
    // makes the scene's second call fail.
    DV_METHODS(CallCounter, Behaviour, DV_METHOD(CallCounter, OnShoot),
               DV_METHOD(CallCounter, OnVolume))
};

// A full-screen fire button and a volume slider whose listeners are written in the scene:
// one call on the counter, one on a method nobody has, one that opens a hidden panel, one on an
// object that is not there.
constexpr const char* kHudScene = R"json({"objects": [
  {"name": "Player", "components": [{"type": "CallCounter"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [
     {"name": "Fire", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]},
        {"type": "Image"},
        {"type": "Button", "onClick": [
           {"target": {"ref": "Player"}, "method": "OnShoot"},
           {"target": {"ref": "Player"}, "method": "OnReload"},
           {"target": {"ref": "Canvas/Panel"}, "method": "SetActive", "argument": true},
           {"target": null, "method": "OnShoot"}]}]},
     {"name": "Panel", "active": false, "components": [{"type": "RectTransform"}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 500], "sizeDelta": [800, 60]},
        {"type": "Slider", "onValueChanged": [{"target": {"ref": "Player"}, "method": "OnVolume"}]}]}]}]})json";

TEST(PersistentCallTest, ControlsCallTheMethodsNamedInSceneDataAndWarnAboutTheRest) {
    test::TempDir content{"persistentcall"};
    std::filesystem::create_directories(content.Path() / "prefabs");
    const std::filesystem::path scene = content.Path() / "Hud.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the scene is loaded.
    std::ofstream(scene) << kHudScene;
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    // Has to come before the load, as the scene refers to this type by the same string.
    registry.Register<CallCounter>("CallCounter");
    PrefabLibrary prefabs{content.Path() / "prefabs", registry};
    Engine engine;
    Input& input = engine.AddSystem<Input>();
    engine.AddSystem<EventSystem>();
    input.SetScreenSize(1080, 1920);
    engine.Scenes().AddToBuild(
        "Hud", std::make_unique<JsonSceneSource>(scene.string(), registry, prefabs));
    engine.Scenes().Load("Hud");
    engine.Tick();
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    const CallCounter& counter = *player->GetComponent<CallCounter>();
    // Capture starts after loading, so the messages checked below come from working the controls.
    test::LogCapture log;

    // Fire is anchored to the lower half of the 1080 x 1920 screen, y from 0 to 960, so this point
    // lies on it.
    input.PointerDown({540.0f, 300.0f});
    engine.Tick();
    input.PointerUp({540.0f, 300.0f});
    // The release makes the click, which runs the four listed calls. One that fails does not stop
    // those after it: SetActive stands behind the unknown OnReload and still opens the panel.
    engine.Tick();
    // Setting the value from code notifies the listeners as well; no drag is needed.
    GameObject::Find("Volume")->GetComponent<Slider>()->SetValue(0.3f);

    EXPECT_EQ(counter.shots, 1) << "the call with no target reaches nobody";
    EXPECT_EQ(counter.volumeChanges, 1);
    EXPECT_TRUE(GameObject::Find("Panel") != nullptr) << "the press opened the panel";
    EXPECT_TRUE(log.Contains("A control calls 'OnReload' on 'Player', which has no such method"))
        << log.All();
    EXPECT_TRUE(log.Contains("A control calls 'OnShoot' on an object that is gone")) << log.All();
}

}  // namespace
}  // namespace dv
