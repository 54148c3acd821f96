/*
 * Checks how the event system joins the engine and which graphic it finds under a point. It works
 * on the pointer that Input reports, so Input has to be added to the engine first; the tests cover
 * it missing, added in the wrong order and set up properly. Scenes are built by hand here, because
 * the order of the systems is itself under test.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

TEST(EventSystemTest, NoPointerIsOverTheUIWithoutAnEventSystem) {
    Engine engine;
    Input& input = engine.AddSystem<Input>();
    input.PointerDown({10.0f, 10.0f});
    engine.Tick();
    EXPECT_FALSE(EventSystem::Exists());
    EXPECT_FALSE(EventSystem::PointerOverUI());
}

TEST(EventSystemTest, AddedBeforeInputItSaysSoAndRoutesNothing) {
    test::LogCapture log;
    Engine engine;
    // Deliberately ahead of Input. The button below is complete and lies under the pointer, so the
    // missing click comes from this order and not from the scene.
    engine.AddSystem<EventSystem>();
    Input& input = engine.AddSystem<Input>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Image>();
    int clicks = 0;
    canvas->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });

    input.PointerDown({10.0f, 10.0f});
    input.PointerUp({10.0f, 10.0f});
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.Contains("add Input to the engine before it"));
}

TEST(EventSystemTest, RaycastFindsTheTopmostGraphic) {
    Engine engine;
    engine.AddSystem<Input>();
    auto& events = engine.AddSystem<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* background = canvas->AddComponent<Image>();
    GameObject* icon = GameObject::Create("Icon");
    icon->GetTransform().SetParent(&canvas->GetTransform());
    icon->AddComponent<RectTransform>()->sizeDelta = {100.0f, 100.0f};
    auto* iconImage = icon->AddComponent<Image>();

    EXPECT_EQ(events.Raycast({540.0f, 960.0f}), iconImage) << "a child draws over its parent";
    EXPECT_EQ(events.Raycast({10.0f, 10.0f}), background);
    // Left of the screen and so outside the full-screen background too: no graphic is hit and the
    // result is null.
    EXPECT_EQ(events.Raycast({-10.0f, 10.0f}), nullptr);
}

}  // namespace
}  // namespace dv
