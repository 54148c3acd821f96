/*
 * Checks that a vertical scroll view places its content, reports its position and shares the
 * pointer with what lies inside and behind it. The fixture creates the objects in member
 * initialisers, wires content and listener in its constructor and runs one tick, so a test starts
 * from a laid-out list. Gestures go in through the scene in screen pixels; results come back as a
 * normalized position, 1 at the top and 0 at the bottom, and as the content's offset in canvas
 * units.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/ui/UiScene.h"
#include "tests/ui/WorldShooter.h"

namespace dv {
namespace {

using test::Layout;

// A level list: an 800 x 1000 viewport in the middle of a 540 x 960 screen (canvas 1080 x 1920,
// so one pixel is two canvas units) over content 3000 tall, 2000 of it hidden.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        viewportObject->AddComponent<Image>();
        scroll = viewportObject->AddComponent<ScrollRect>();
        // Anchors and pivot sit on the viewport's top edge, so the content is as wide as the
        // viewport and extends downwards from it; at offset 0 the two tops meet.
        content = scene
                      .AddWidget("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000}},
                                 viewportObject)
                      ->GetComponent<RectTransform>();
        scroll->content = content;
        scroll->OnValueChanged().AddListener([this](Vector2 p) { heard.push_back(p); });
        scene.engine.Tick();
    }

    RectTransform& Viewport() const { return *viewportObject->GetComponent<RectTransform>(); }
    // Where the content's top edge is above the viewport's, canvas units.
    float ContentTopAboveViewport() const {
        return content->GetRect().Max().y - Viewport().GetRect().Max().y;
    }

    // Must stay above viewportObject, whose initialiser calls it: members are initialised in the
    // order they are declared.
    test::UiScene scene{540, 960};
    GameObject* viewportObject = scene.AddWidget("Levels", Layout::Centered({800, 1000}));
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    test::WorldShooter* shooter = GameObject::Create("Gun")->AddComponent<test::WorldShooter>();
    std::vector<Vector2> heard;
    const Vector2 inside{270.0f, 480.0f};
};

TEST_F(ScrollRectTest, StartsAtTheTopOfTheContent) {
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(ContentTopAboveViewport(), 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionIsClampedAndMovesTheContent) {
    struct Case {
        float set;
        float expected;
        float contentTopAbove;  // canvas units
    };
    // The offset is (1 - position) * 2000, so 0.75 puts a quarter of the hidden part above the
    // top, 500 units. 1.5 and -1 are clamped to the ends first.
    const Case cases[] = {{0.0f, 0.0f, 2000.0f},
                          {0.5f, 0.5f, 1000.0f},
                          {1.5f, 1.0f, 0.0f},
                          {-1.0f, 0.0f, 2000.0f},
                          {0.75f, 0.75f, 500.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, c.expected);
        EXPECT_NEAR(ContentTopAboveViewport(), c.contentTopAbove, 1e-2f);
        scene.engine.Tick();
        EXPECT_NEAR(ContentTopAboveViewport(), c.contentTopAbove, 1e-2f) << "kept by LateUpdate";
    }
    // Starting from 1, the clamped values 0, 0.5, 1, 0 and 0.75 each differ from the one before,
    // so each set is heard once and the ticks add nothing.
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(ScrollRectTest, DraggingUpScrollsTowardsTheBottomAndClamps) {
    scene.Press(inside);
    EXPECT_TRUE(EventSystem::PointerOverUI());
    scene.Drag(inside + Vector2(0.0f, 4.0f));
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f) << "under the drag threshold";

    // 50 pixels up from the press are 100 canvas units of the 2000 hidden.
    scene.Drag(inside + Vector2(30.0f, 50.0f));
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.95f);
    EXPECT_NEAR(ContentTopAboveViewport(), 100.0f, 1e-2f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0.0f) << "not a horizontal scroll view";
    EXPECT_FLOAT_EQ(content->GetRect().x, Viewport().GetRect().x);

    // Drags are pointer places measured from the press, not steps: 2000 pixels are 4000 canvas
    // units, twice what is hidden, so the list stops at its end.
    scene.Drag(inside + Vector2(0.0f, 2000.0f));
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.0f);
    scene.Drag(inside + Vector2(0.0f, -3000.0f));
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f) << "and back down past the top";
    scene.Release(inside);
    // The press landed on the UI, so the gun in the world behind it must not have fired.
    EXPECT_EQ(shooter->shots, 0);
}

TEST_F(ScrollRectTest, ScrollingFromAButtonInTheListDoesNotClickIt) {
    // Near the top of the content: canvas y 1160..1360, screen y 580..680.
    GameObject* levelButton =
        scene.AddWidget("Level1", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {400, 200}},
                        &content->GetGameObject());
    levelButton->AddComponent<Image>();
    auto* button = levelButton->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    scene.engine.Tick();

    // The middle of the button. After 50 pixels of scrolling the button spans 630..730, with the
    // pointer at 680 in its middle again.
    const Vector2 onButton{270.0f, 630.0f};
    scene.Press(onButton);
    EXPECT_TRUE(button->IsPressed());
    scene.Drag(onButton + Vector2(0.0f, 50.0f));
    EXPECT_FALSE(button->IsPressed()) << "the scroll view took the press over";
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.95f);
    // The button moved up with the content, so the release is still over it.
    scene.Release(onButton + Vector2(0.0f, 50.0f));
    EXPECT_EQ(clicks, 0);

    scene.Tap(onButton + Vector2(0.0f, 50.0f));
    EXPECT_EQ(clicks, 1) << "a tap without a drag still clicks";
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotScroll) {
    // 600 is shorter than the viewport's 1000, so nothing is hidden and a drag has no range to
    // move through.
    content->sizeDelta.y = 600.0f;
    scene.engine.Tick();
    scene.Press(inside);
    scene.Drag(inside + Vector2(0.0f, 100.0f));
    scene.Release(inside + Vector2(0.0f, 100.0f));
    EXPECT_FLOAT_EQ(ContentTopAboveViewport(), 0.0f) << "sits at the top";
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);
}

}  // namespace
}  // namespace dv
