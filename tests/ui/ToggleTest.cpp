/*
 * Checks that taps flip a toggle and are heard, while setting the same state, tapping a disabled
 * toggle or setting it silently is not.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "tests/ui/UiScene.h"

namespace dv {
namespace {

using test::Layout;

TEST(ToggleTest, EachClickFlipsItAndIsHeard) {
    test::UiScene scene;
    GameObject* sound = scene.AddWidget("Sound", Layout::Centered({200, 100}));
    sound->AddComponent<Image>();
    auto* toggle = sound->AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
    scene.engine.Tick();

    const Vector2 onToggle{540.0f, 960.0f};
    // The toggle starts on, so the first tap turns it off and the second on again.
    scene.Tap(onToggle);
    EXPECT_FALSE(toggle->IsOn());
    scene.Tap(onToggle);
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true})) << "setting the same state is no change";

    toggle->interactable = false;
    scene.Tap(onToggle);
    EXPECT_TRUE(toggle->IsOn());
    // This does change the state, yet the count stays at two.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace dv
