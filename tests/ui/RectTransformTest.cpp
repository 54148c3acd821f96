/*
 * Checks the layout arithmetic from the screen down to single widgets. The canvas turns screen
 * pixels into canvas units with one scale factor, each rectangle is then placed inside its
 * parent's in those units, and the scale leads back to pixels for screen rectangles and hit tests.
 * Expected values are written out as x, y, width and height, with y growing upwards from the
 * bottom-left corner.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/ui/UiScene.h"

namespace dv {
namespace {

using test::Layout;
using test::UiScene;

// Compares field by field, so a failure shows which of the four numbers is off.
void ExpectRectNear(const Rect& actual, const Rect& expected) {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

struct ScreenCase {
    int width;
    int height;
    // Screen pixels per canvas unit; canvasSize is the screen size divided by it.
    float scale;
    Vector2 canvasSize;
};

// The scale is the smaller of width / 1080 and height / 1920, so the reference area fits whole.
// For 1536 x 2048 the ratios are 1.422 and 1.067; the second wins, and the canvas becomes 1536 /
// 1.0667 = 1440 wide and 1920 high.
TEST(CanvasTest, ExpandsToFitTheReferenceOnEveryScreen) {
    const ScreenCase cases[] = {
        {1080, 1920, 1.0f, {1080.0f, 1920.0f}},        // the reference itself
        {540, 960, 0.5f, {1080.0f, 1920.0f}},          // same shape, smaller
        {1080, 2340, 1.0f, {1080.0f, 2340.0f}},        // a taller phone: the canvas grows taller
        {1536, 2048, 1.0666667f, {1440.0f, 1920.0f}},  // a tablet: the canvas grows wider
    };
    for (const ScreenCase& screen : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        UiScene scene(screen.width, screen.height);
        EXPECT_NEAR(scene.canvas->ScaleFactor(), screen.scale, 1e-5f);
        EXPECT_NEAR(scene.canvas->Size().x, screen.canvasSize.x, 1e-2f);
        EXPECT_NEAR(scene.canvas->Size().y, screen.canvasSize.y, 1e-2f);
        // Converting to the canvas and back must return the same point, whatever the scale.
        const Vector2 screenPoint(300.0f, 700.0f);
        const Vector2 back =
            scene.canvas->CanvasToScreen(scene.canvas->ScreenToCanvas(screenPoint));
        EXPECT_NEAR(back.x, screenPoint.x, 1e-3f);
        EXPECT_NEAR(back.y, screenPoint.y, 1e-3f);
    }
}

struct AnchorCase {
    const char* name;
    // The braces give anchor minimum, anchor maximum, pivot, position and size, in that order. The
    // size is added to the span between the anchors, so a negative one makes margins.
    Layout layout;
    Rect onReference;  // canvas 1080 x 1920 (a 540 x 960 screen)
    Rect onTall;       // canvas 1080 x 2340 (a 1080 x 2340 screen)
};

// Take "stretch with margins, moved" on the reference: the width is 1080 - 100 = 980, the pivot
// sits at 540 + 10 = 550, and the left edge at 550 - 0.5 * 980 = 60. Upwards it is 1920 - 200 =
// 1720 and 960 + 20 - 860 = 120.
TEST(RectTransformTest, AnchorsPlaceTheRectangleInItsParent) {
    const AnchorCase cases[] = {
        {"stretch", Layout::Stretch(), {0, 0, 1080, 1920}, {0, 0, 1080, 2340}},
        {"stretch with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}},
         {50, 100, 980, 1720},
         {50, 100, 980, 2140}},
        {"stretch with margins, moved",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-100, -200}},
         {60, 120, 980, 1720},
         {60, 120, 980, 2140}},
        {"top-left corner",
         {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}},
         {20, 1790, 200, 100},
         {20, 2210, 200, 100}},
        {"bottom-right corner",
         {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {300, 80}},
         {770, 10, 300, 80},
         {770, 10, 300, 80}},
        {"centre, centre pivot",
         Layout::Centered({400, 200}),
         {340, 860, 400, 200},
         {340, 1070, 400, 200}},
        {"centre, bottom-left pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {400, 200}},
         {550, 980, 400, 200},
         {550, 1190, 400, 200}},
        {"top bar",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}},
         {0, 1770, 1080, 150},
         {0, 2190, 1080, 150}},
    };
    for (const AnchorCase& anchorCase : cases) {
        SCOPED_TRACE(anchorCase.name);
        {
            // The block ends this scene before the next one is built. At half the reference size
            // the scale is 0.5, so screen rectangles are half the canvas ones.
            UiScene scene(540, 960);
            const auto* rect =
                scene.AddWidget("W", anchorCase.layout)->GetComponent<RectTransform>();
            ExpectRectNear(rect->GetRect(), anchorCase.onReference);
            const Rect& r = anchorCase.onReference;
            ExpectRectNear(rect->ScreenRect(), {r.x / 2, r.y / 2, r.width / 2, r.height / 2});
        }
        {
            UiScene scene(1080, 2340);
            const auto* rect =
                scene.AddWidget("W", anchorCase.layout)->GetComponent<RectTransform>();
            ExpectRectNear(rect->GetRect(), anchorCase.onTall);
            // This screen has scale 1, so pixels and canvas units agree.
            ExpectRectNear(rect->ScreenRect(), anchorCase.onTall);
        }
    }
}

TEST(RectTransformTest, ChildrenLayOutInTheirParentsRectangle) {
    UiScene scene;
    // Pinned to the top-left corner, the panel covers x from 0 to 500 and y from 1520 to 1920.
    GameObject* panel = scene.AddWidget("Panel", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 400}});
    const auto* inset =
        scene.AddWidget("Inset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, panel)
            ->GetComponent<RectTransform>();
    const auto* badge = scene.AddWidget("Badge", Layout::Centered({50, 50}, {100, 0}), panel)
                            ->GetComponent<RectTransform>();
    // The inset loses 40 units each way, 20 on every side: x = 20 and y = 1520 + 20. The badge's
    // centre is at 250 + 100 = 350 across and 1720 up, less half its size of 50: 325 and 1695.
    ExpectRectNear(inset->GetRect(), {20, 1540, 460, 360});
    ExpectRectNear(badge->GetRect(), {325, 1695, 50, 50});

    // A plain object in between lays out against the canvas.
    GameObject* group = GameObject::Create("Group");
    group->GetTransform().SetParent(&scene.canvasObject->GetTransform());
    const auto* loose =
        scene.AddWidget("Loose", Layout::Stretch(), group)->GetComponent<RectTransform>();
    ExpectRectNear(loose->GetRect(), {0, 0, 1080, 1920});
}

TEST(RectTransformTest, ContainsTakesScreenPixels) {
    UiScene scene(540, 960);
    const auto* button =
        scene.AddWidget("Button", Layout::Centered({400, 200}))->GetComponent<RectTransform>();
    // Canvas {340, 860, 400, 200} is screen {170, 430, 200, 100}.
    EXPECT_TRUE(button->Contains({270.0f, 480.0f}));
    // This corner and the opposite one below both count as inside; one pixel further, at x = 169
    // or y = 531, is a miss.
    EXPECT_TRUE(button->Contains({170.0f, 430.0f})) << "edges are inside";
    EXPECT_TRUE(button->Contains({370.0f, 530.0f}));
    EXPECT_FALSE(button->Contains({169.0f, 480.0f}));
    EXPECT_FALSE(button->Contains({270.0f, 531.0f}));
    EXPECT_FALSE(button->Contains({540.0f, 960.0f})) << "canvas coordinates of a point inside";
}

}  // namespace
}  // namespace dv
