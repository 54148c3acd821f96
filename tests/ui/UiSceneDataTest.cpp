/*
 * Loads user interface scenes written as JSON and checks what arrives in the running engine. The
 * fixture writes a prefab and scene files into a temporary folder, and good and broken scenes
 * alike go through the build list and one frame. A single menu scene serves for checking field
 * values, references between objects and clicks on loaded buttons. Scenes with unknown enum names
 * show that a load fails with an exact message and leaves the earlier scene active. Expected pixel
 * positions come from a 720 x 1280 canvas on a 1080 x 1920 screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/JsonSceneSource.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/ReferenceScope.h"
#include "engine/setup/EngineComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

// A bar the scenes copy. In a component entry the key "type" names the component, so the
// image's own "type" field goes under "fields"; an instance may still set it through "set".
constexpr const char* kBarPrefab = R"json({"name": "Bar", "components": [
    {"type": "RectTransform", "anchoredPosition": [0, 560], "sizeDelta": [600, 40]},
    {"type": "Image", "fillMethod": "Horizontal", "color": [0.8, 0.1, 0.1],
     "fields": {"type": "Filled"}}]})json";

// A main menu on a 720 x 1280 canvas (1.5 screen pixels per unit on 1080 x 1920). Canvas units:
// Play spans x 260..460, y 400..500; Shop y 190..290; the scroll view's viewport is 560 wide
// over content 2560 wide.
constexpr const char* kMenuScene = R"json({"objects": [
  {"name": "Canvas", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "referenceResolution": [720, 1280], "sortingOrder": 3}],
   "children": [
     {"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "sprite": "ui/panel", "color": "#336699", "raycastTarget": false,
         "fillMethod": "Radial", "fillAmount": 0.25}]},
     {"prefab": "Bar", "name": "Health", "set": {"Image": {"fillAmount": 0.6}}},
     {"name": "Play", "components": [
        {"type": "RectTransform", "pivot": [0.5, 0], "anchoredPosition": [0, -240],
         "sizeDelta": [200, 100]},
        {"type": "Image"},
        {"type": "Button"}],
      "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Play <color=#FFCC00>now</color>", "fontSize": 56,
         "alignment": "UpperLeft", "richText": false, "color": [1, 1, 1, 0.5],
         "raycastTarget": false}]}]},
     {"name": "Shop", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [200, 100]},
        {"type": "Image"},
        {"type": "Button", "interactable": false}]},
     {"name": "Sound", "components": [
        {"type": "RectTransform", "anchoredPosition": [-250, -400]},
        {"type": "Image"},
        {"type": "Toggle", "isOn": false}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [500, 40]},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 7.4, "wholeNumbers": true,
         "fillRect": {"ref": "Canvas/Volume/Fill"},
         "handleRect": {"ref": "Canvas/Volume/Handle"}}],
      "children": [
        {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Handle", "components": [{"type": "RectTransform"}]}]},
     {"name": "Levels", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [600, 300]},
        {"type": "ScrollRect", "content": {"ref": "Canvas/Levels/Viewport/Content"},
         "viewport": {"ref": "Canvas/Levels/Viewport"}, "horizontal": true, "vertical": false,
         "normalizedPosition": [0.25, 0]}],
      "children": [{"name": "Viewport", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
         "sizeDelta": [-40, -40]},
        {"type": "Image"}],
       "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
         "sizeDelta": [2560, 0]}]}]}]}]}]})json";

// The real engine with Input and an EventSystem on a 1080 x 1920 screen, loading scenes from
// JSON files in a temporary content folder.
class UiSceneDataTest : public ::testing::Test {
protected:
    // The library member is constructed while the registry is still empty. The component types are
    // registered here, before the first load needs to find them by name.
    UiSceneDataTest() {
        RegisterEngineComponents(registry);
        std::filesystem::create_directories(content.Path() / "scenes");
        std::filesystem::create_directories(content.Path() / "prefabs");
        std::ofstream(content.Path() / "prefabs" / "Bar.json") << kBarPrefab;
        input.SetScreenSize(1080, 1920);
    }

    std::string ScenePath(const std::string& name) const {
        return (content.Path() / "scenes" / (name + ".json")).string();
    }

    // Writes scenes/NAME.json, loads it through the build list and runs a frame; true when it
    // is then the active scene.
    bool Load(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement. A stream still open could
        // hold part of the JSON in its buffer when the source reads the file.
        std::ofstream(ScenePath(name)) << text;
        engine.Scenes().AddToBuild(
            name, std::make_unique<JsonSceneSource>(ScenePath(name), registry, library));
        engine.Scenes().Load(name);
        engine.Tick();
        // A load that fails leaves the earlier scene active, so comparing names tells success from
        // failure.
        return engine.Scenes().Active().Name() == name;
    }

    // The first T on the object at PATH of the active scene; throws (failing the test) when
    // there is none.
    template <class T>
    T& Get(std::string_view path) {
        // A path that finds no object and an object without a T both end as a null component and
        // reach the throw below. It throws because gtest's ASSERT macros can't be used in a
        // function that returns a value.
        GameObject* object = ReferenceScope{&engine.Scenes().Active(), nullptr}.Resolve(path);
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (component == nullptr)
            throw std::runtime_error("no such widget at " + std::string(path));
        return *component;
    }

    // Press and release fall in separate frames, so the event system sees the pointer held down
    // for one frame before it goes up.
    void Click(Vector2 screen) {
        input.PointerDown(screen);
        engine.Tick();
        input.PointerUp(screen);
        engine.Tick();
    }

    // The order of these members matters. The library needs the folder's path and the registry,
    // and the engine is given scene sources made with the registry and the library. Members are
    // destroyed in reverse, so the engine goes before the things its sources use.
    test::TempDir content{"uiscene"};
    ComponentRegistry registry;
    PrefabLibrary library{content.Path() / "prefabs", registry};
    Engine engine;
    Input& input = engine.AddSystem<Input>();
    EventSystem& events = engine.AddSystem<EventSystem>();
};

TEST_F(UiSceneDataTest, WidgetFieldsArriveFromTheSceneFile) {
    ASSERT_TRUE(Load("MainMenu", kMenuScene));
    engine.Tick();

    const Canvas& canvas = Get<Canvas>("Canvas");
    EXPECT_EQ(canvas.referenceResolution, Vector2(720.0f, 1280.0f));
    EXPECT_EQ(canvas.sortingOrder, 3);
    // 1080 / 720 and 1920 / 1280 are both 1.5, so width and height agree on the scale.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5f);

    const Image& panel = Get<Image>("Canvas/Panel");
    EXPECT_EQ(panel.sprite, "ui/panel");
    // "#336699" is read as the bytes 51, 102 and 153, each divided by 255. With no alpha digits
    // the colour is opaque.
    EXPECT_EQ(panel.color, (Color{51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1.0f}));
    EXPECT_FALSE(panel.raycastTarget);
    // Giving a fill method and amount doesn't make an image a filled one; the type is a field of
    // its own and the scene leaves it out.
    EXPECT_EQ(panel.type, ImageType::Simple);
    EXPECT_EQ(panel.fillMethod, FillMethod::Radial);
    EXPECT_FLOAT_EQ(panel.fillAmount, 0.25f);
    EXPECT_EQ(events.Raycast({50.0f, 50.0f}), nullptr) << "the panel lets presses through";

    const Image& health = Get<Image>("Canvas/Health");
    // Filled comes from the prefab and 0.6 from the instance's "set" block, which changes the
    // field it names and leaves the others as the prefab has them.
    EXPECT_EQ(health.type, ImageType::Filled);
    EXPECT_FLOAT_EQ(health.fillAmount, 0.6f);
    EXPECT_EQ(health.fillMethod, FillMethod::Horizontal) << "kept from the prefab";

    const Text& label = Get<Text>("Canvas/Play/Label");
    EXPECT_EQ(label.text, "Play <color=#FFCC00>now</color>");
    EXPECT_EQ(label.fontSize, 56);
    EXPECT_EQ(label.alignment, TextAnchor::UpperLeft);
    EXPECT_FALSE(label.richText);
    EXPECT_EQ(label.color, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_FALSE(label.raycastTarget);

    // With no anchors in the file, Play is placed from the canvas centre, (360, 640) in units. Its
    // pivot is on the lower edge, so -240 puts the bottom at 400, and x starts at 260. Times 1.5
    // that is (390, 600), and 200 x 100 becomes 300 x 150.
    EXPECT_EQ(Get<RectTransform>("Canvas/Play").ScreenRect(),
              (Rect{390.0f, 600.0f, 300.0f, 150.0f}));
    EXPECT_TRUE(Get<Button>("Canvas/Play").interactable);
    EXPECT_FALSE(Get<Button>("Canvas/Shop").interactable);
    EXPECT_FALSE(Get<Toggle>("Canvas/Sound").IsOn());

    const Slider& volume = Get<Slider>("Canvas/Volume");
    // The file asks for 7.4. On the range 0 to 10 the rounded 7 is 0.7 of the way, which the
    // slider writes into the anchors of its fill and handle, as checked below.
    EXPECT_FLOAT_EQ(volume.Value(), 7.0f) << "whole numbers";
    EXPECT_EQ(volume.fillRect.Get(), &Get<RectTransform>("Canvas/Volume/Fill"));
    EXPECT_EQ(volume.handleRect.Get(), &Get<RectTransform>("Canvas/Volume/Handle"));
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Volume/Fill").anchorMax.x, 0.7f);
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/Volume/Handle").anchorMin.x, 0.7f);

    const ScrollRect& levels = Get<ScrollRect>("Canvas/Levels");
    const RectTransform& viewport = Get<RectTransform>("Canvas/Levels/Viewport");
    const RectTransform& levelList = Get<RectTransform>("Canvas/Levels/Viewport/Content");
    // The file gives references as paths. Comparing addresses shows that each one ended at the
    // very component on that object and not at a copy.
    EXPECT_EQ(levels.viewport.Get(), &viewport);
    EXPECT_EQ(levels.content.Get(), &levelList);
    EXPECT_TRUE(levels.horizontal);
    EXPECT_FALSE(levels.vertical);
    // The viewport is 600 - 40 = 560 wide and the content 2560, so 2000 units are hidden and 0.25
    // of them is 500. The rects compared next are in canvas units; on the screen the shift would
    // be 750 pixels.
    EXPECT_EQ(levels.NormalizedPosition(), Vector2(0.25f, 0.0f));
    // A quarter of the 2000 hidden units lie left of the viewport.
    EXPECT_FLOAT_EQ(levelList.GetRect().x - viewport.GetRect().x, -500.0f);
}

TEST_F(UiSceneDataTest, ClickOnTheLoadedButtonReachesItsListener) {
    ASSERT_TRUE(Load("MainMenu", kMenuScene));
    // Counters and not flags, so a click delivered twice would fail the test as well.
    int playClicks = 0;
    int shopClicks = 0;
    Get<Button>("Canvas/Play").OnClick().AddListener([&playClicks] { ++playClicks; });
    Get<Button>("Canvas/Shop").OnClick().AddListener([&shopClicks] { ++shopClicks; });

    // Play covers y 600 to 750 in pixels with its middle at 675, and Shop covers 285 to 435 with
    // its middle at 360. Both are centred on x = 540.
    Click({540.0f, 675.0f});
    Click({540.0f, 360.0f});

    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(shopClicks, 0) << "the data made it not interactable";
}

struct BadEnum {
    // Used only to name the case in the trace; the message carries the field's name itself.
    const char* field;
    const char* child;  // the object under the canvas that holds the fault
    // What the log must hold after the scene file's path and a colon.
    const char* message;
};

// The first two cases reach the same field by different routes, a prefab instance's "set" block
// and a component's "fields" block, and both must report it in the same wording.
TEST_F(UiSceneDataTest, UnknownEnumNameFailsTheLoadNamingFileObjectAndField) {
    const std::vector<BadEnum> cases = {
        {"Image.type",
         R"({"prefab": "Bar", "name": "Health", "set": {"Image": {"type": "Sliced"}}})",
         "object 'Canvas/Health', field 'Image.type': "
         "expected one of Simple, Filled (or its number), got \"Sliced\""},
        {"Image.type",
         R"({"name": "Meter", "components": [{"type": "Image", "fields": {"type": "Tiled"}}]})",
         "object 'Canvas/Meter', field 'Image.type': "
         "expected one of Simple, Filled (or its number), got \"Tiled\""},
        {"Image.fillMethod",
         R"({"name": "Panel", "components": [{"type": "Image", "fillMethod": "Diagonal"}]})",
         "object 'Canvas/Panel', field 'Image.fillMethod': "
         "expected one of Horizontal, Vertical, Radial (or its number), got \"Diagonal\""},
        {"Text.alignment",
         R"({"name": "Title", "components": [{"type": "Text", "alignment": "Centre"}]})",
         "object 'Canvas/Title', field 'Text.alignment': expected one of UpperLeft, "
         "UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, "
         "LowerCenter, LowerRight (or its number), got \"Centre\""},
    };
    // A good scene has to be active first, as each failed load is expected to leave it in place
    // with the same number of objects.
    ASSERT_TRUE(Load("Boot", R"({"objects": [{"name": "Logo"}]})"));
    int index = 0;
    for (const BadEnum& bad : cases) {
        SCOPED_TRACE(bad.field);
        // A name of its own gives each case its own file and build entry, so its log line can't be
        // confused with another case's.
        const std::string name = "Broken" + std::to_string(index++);
        const std::size_t objectsBefore = engine.ObjectCount();
        // Made inside the loop, so it holds only what this case's load writes.
        test::LogCapture log;

        // The bad child is pasted into the children of an object named Canvas, which is why the
        // expected object paths begin with "Canvas/".
        EXPECT_FALSE(Load(name, std::string(R"({"objects": [{"name": "Canvas",
            "components": [{"type": "Canvas"}], "children": [)") +
                                    bad.child + "]}]}"));

        EXPECT_TRUE(log.Contains(ScenePath(name) + ": " + bad.message)) << log.All();
        EXPECT_EQ(engine.Scenes().Active().Name(), "Boot");
        EXPECT_EQ(engine.ObjectCount(), objectsBefore) << "nothing of the broken scene is left";
    }
}

}  // namespace
}  // namespace dv
