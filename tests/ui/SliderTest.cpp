/*
 * Checks how a slider limits, rounds and announces its value, first when code sets it and then
 * under pointer gestures. The table test makes a new scene for each case, so no value or listener
 * carries over. The fixture lays out one slider with a maximum of 10, a fill rect and a shooter in
 * the world behind; its tests send gestures in pixels and read back the value, the changes heard
 * and the fill.
 */
#include "engine/ui/Slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/ui/UiScene.h"
#include "tests/ui/WorldShooter.h"

namespace dv {
namespace {

using test::Layout;

TEST(SliderTest, ValueIsClampedAndRoundedAndChangesAreHeard) {
    struct Case {
        const char* name;
        float minValue;
        float maxValue;
        bool wholeNumbers;
        float set;
        float expected;
        bool heard;  // it moved from where it started (the lowest value allowed)
    };
    // Rounding must not leave the range: 2.5 within 0.5..2.5 may not become 3, and 0.2..0.8 holds
    // no whole number, so 0.7 stays as it is. Reversed limits act as 0..10, and not-a-number gives
    // the lowest value.
    const Case cases[] = {
        {"inside", 0, 10, false, 3.7f, 3.7f, true},
        {"below", 0, 10, false, -5, 0, false},
        {"above", 0, 10, false, 15, 10, true},
        {"rounded up", 0, 10, true, 3.7f, 4, true},
        {"rounded down", 0, 10, true, 3.2f, 3, true},
        {"rounded to a whole number inside the range", 0.5f, 2.5f, true, 2.5f, 2, true},
        {"no whole number in the range", 0.2f, 0.8f, true, 0.7f, 0.7f, true},
        {"reversed range", 10, 0, false, 12, 10, true},
        {"not a number", 2, 10, false, std::nanf(""), 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UiScene scene;
        auto* slider =
            scene.AddWidget("Slider", Layout::Centered({800, 60}))->AddComponent<Slider>();
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->wholeNumbers = c.wholeNumbers;
        // Set after the limits and before the listener, so the case starts at its lowest value
        // with nothing heard; ending there again counts as no change.
        slider->SetValueWithoutNotify(c.minValue < c.maxValue ? c.minValue : c.maxValue);
        std::vector<float> heard;
        slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected);
        // The same set a second time must add nothing to what was heard.
        slider->SetValue(c.set);
        ASSERT_EQ(heard.size(), c.heard ? 1u : 0u) << "heard once per change, never for none";
        if (c.heard) {
            EXPECT_FLOAT_EQ(heard.front(), c.expected);
        }
    }
}

TEST(SliderTest, AValueWrittenOutOfRangeReadsClamped) {
    test::UiScene scene;
    auto* slider = scene.AddWidget("Slider", Layout::Centered({800, 60}))->AddComponent<Slider>();
    slider->maxValue = 5;
    // Writing the field bypasses SetValue, so the limit has to be applied on reading: 9 reads as
    // 5, which is the full 1.
    slider->value = 9;
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
}

// A slider 800 x 60 canvas units in the middle of a 540 x 960 screen: on screen it runs from
// x = 70 to x = 470 (400 pixels).
class SliderDragTest : public ::testing::Test {
protected:
    SliderDragTest() {
        sliderObject->AddComponent<Image>();
        slider = sliderObject->AddComponent<Slider>();
        slider->maxValue = 10;
        slider->fillRect =
            scene.AddWidget("Fill", Layout::Stretch(), sliderObject)->GetComponent<RectTransform>();
        slider->OnValueChanged().AddListener([this](float v) { heard.push_back(v); });
        scene.engine.Tick();
    }
    static Vector2 At(float x) { return {x, 480.0f}; }

    test::UiScene scene{540, 960};
    GameObject* sliderObject = scene.AddWidget("Volume", Layout::Centered({800, 60}));
    Slider* slider = nullptr;
    test::WorldShooter* shooter = GameObject::Create("Gun")->AddComponent<test::WorldShooter>();
    std::vector<float> heard;
};

TEST_F(SliderDragTest, PressJumpsToThePointerAndTheDragFollowsIt) {
    // (170 - 70) / 400 * 10 = 2.5; in the same way 173 gives 2.575 and 370 gives 7.5.
    scene.Press(At(170));
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_TRUE(EventSystem::PointerOverUI());
    scene.Drag(At(173));
    EXPECT_FLOAT_EQ(slider->Value(), 2.575f) << "no threshold: small moves count";
    scene.Drag(At(370));
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // The fill's right anchor follows the normalized value, here 7.5 of 10.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.75f);

    scene.Drag({900.0f, 100.0f});
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "dragging past the end clamps, even off the bar";
    scene.Release({900.0f, 100.0f});
    // Were the slider still held, this would set it to 0.75.
    scene.Drag(At(100));
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f) << "released: moves no longer change it";
    EXPECT_THAT(heard, testing::Pointwise(testing::FloatEq(), {2.5f, 2.575f, 7.5f, 10.0f}));
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    EXPECT_EQ(shooter->shots, 0);
}

TEST_F(SliderDragTest, ANonInteractableSliderIgnoresThePointerButBlocksIt) {
    slider->interactable = false;
    scene.Press(At(170));
    scene.Drag(At(370));
    scene.Release(At(370));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(heard.empty());
    // The slider still takes the press, so it does not fall through to the world.
    EXPECT_EQ(shooter->shots, 0);
}

}  // namespace
}  // namespace dv
