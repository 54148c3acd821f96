/*
 * Checks the list of textured quads that UiDrawListBuilder makes from a live scene of canvases,
 * images and text, with no renderer involved. A test lays widgets out in canvas units through a
 * UiScene, calls Build, and compares the quads' bounds, colours, texture coordinates and clips
 * with worked-out values in pixels. The usual scene is 540 x 960, where one canvas unit is half a
 * pixel, and y grows upwards from the bottom of the screen. The atlases are shared by the whole
 * suite, while the scene and the builder are new for each test.
 */
#include "engine/ui/UiDrawListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPictures.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiScene.h"

namespace dv {
namespace {

using test::Layout;

// In pixels. Texture coordinates run from 0 to 1 over a whole atlas, so checks on them use a
// tighter 1e-5.
constexpr float kTolerance = 0.01f;

// A failure is reported at a line in here, so callers that loop over cases set a SCOPED_TRACE
// first to tell which case it was.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

// The atlases are made once: rasterising the font for every test would only repeat itself.
class UiDrawListBuilderTest : public ::testing::Test {
protected:
    // Runs before gtest constructs the first fixture, so the builder's initialiser below already
    // sees the loaded atlases.
    static void SetUpTestSuite() {
        sprites = std::make_shared<const SpriteAtlas>(SpriteAtlas::CreateBuiltIn());
        font = FontAtlas::Load(FontAtlas::kDefaultFontFile);
    }
    static void TearDownTestSuite() {
        sprites.reset();
        font.reset();
    }
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a null
    // font.
    void SetUp() override { ASSERT_NE(font, nullptr) << "fonts-dejavu-core is not installed"; }

    // The defaults match the fixture's scene. A test that makes a scene of another size passes
    // that size here too, so layout and draw list agree on the screen.
    UiDrawList Build(int width = 540, int height = 960) { return builder.Build(width, height); }
    // Siblings are drawn in the order they are added, so the order of these calls decides which
    // index a quad gets.
    Image* AddImage(const std::string& name, const Layout& layout, const Color& color,
                    GameObject* parent = nullptr) {
        auto* image = scene->AddWidget(name, layout, parent)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    Text* AddText(const std::string& content, const Layout& layout, GameObject* parent = nullptr) {
        auto* text = scene->AddWidget("Label", layout, parent)->AddComponent<Text>();
        text->text = content;
        return text;
    }

    static inline std::shared_ptr<const SpriteAtlas> sprites;
    static inline std::shared_ptr<const FontAtlas> font;
    std::unique_ptr<test::UiScene> scene = std::make_unique<test::UiScene>(540, 960);
    UiDrawListBuilder builder{sprites, font};
};

// On 540 x 960 the corner box is 100 x 50 pixels, 10 in from the right and 20 down from the top: x
// = 540 - 10 - 100 = 430 and y = 960 - 20 - 50 = 890. The stretched box has a size delta of -80,
// so it loses 40 units on each side, which is 20 pixels there and 40 on the larger screen.
TEST_F(UiDrawListBuilderTest, ImageAtAnchorsLandsOnItsPixelRectOnEachScreen) {
    struct Case {
        int width;
        int height;
        Rect corner;   // 200 x 100 box, 20 in from the right and 40 down from the top
        Rect stretch;  // the whole canvas less 40 units on every side
    };
    // 540 x 960 is the reference at half scale; 1080 x 2340 keeps scale 1 and grows taller.
    const Case cases[] = {{540, 960, {430, 890, 100, 50}, {20, 20, 500, 920}},
                          {1080, 2340, {860, 2200, 200, 100}, {40, 40, 1000, 2260}}};
    for (const Case& screen : cases) {
        SCOPED_TRACE(screen.height);
        // Without the reset, make_unique would construct the new scene while the old one was still
        // alive.
        scene.reset();  // one engine at a time
        scene = std::make_unique<test::UiScene>(screen.width, screen.height);
        AddImage("Corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -40}, {200, 100}}, Color::Red());
        AddImage("Back", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80}}, Color::White());
        const UiDrawList list = Build(screen.width, screen.height);
        ASSERT_EQ(list.Quads().size(), 2u);
        const UiQuad& corner = list.Quads()[0];
        ExpectRect(corner.Bounds(), screen.corner);
        EXPECT_EQ(corner.color, Color::Red());
        EXPECT_EQ(corner.texture, UiTexture::Sprites);
        ExpectRect(corner.clip, list.TargetRect());
        // A plain box samples inside the white block only.
        const Rect white = sprites->WhiteUv();
        for (const Vector2& uv : corner.uvs) EXPECT_TRUE(white.Contains(uv));
        ExpectRect(list.Quads()[1].Bounds(), screen.stretch);
    }
}

TEST_F(UiDrawListBuilderTest, FilledImageKeepsThePartItsFillShows) {
    struct Case {
        FillMethod method;
        float fill;
        Rect expected;  // of a 200 x 100 pixel box at (170, 430)
        std::size_t quads;
    };
    // A radial sweep is split where it passes a corner of the box. At 0.75 it ends at nine o'clock
    // after passing three corners, which makes four pieces whose bounds are the full box.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5f, {170, 430, 100, 100}, 1},
        {FillMethod::Horizontal, 1.0f, {170, 430, 200, 100}, 1},
        {FillMethod::Vertical, 0.25f, {170, 430, 200, 25}, 1},
        // Clockwise from twelve o'clock: a quarter is the top-right quarter, as one triangle up
        // to the corner and one down from it.
        {FillMethod::Radial, 0.25f, {270, 480, 100, 50}, 2},
        {FillMethod::Radial, 0.75f, {170, 430, 200, 100}, 4},
        {FillMethod::Horizontal, 0.0f, {}, 0},
        {FillMethod::Radial, 0.0f, {}, 0},
    };
    Image* bar = AddImage("Bar", Layout::Centered({400, 200}), Color::White());
    bar->type = ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + static_cast<int>(c.fill * 100));
        bar->fillMethod = c.method;
        bar->SetFillAmount(c.fill);
        const UiDrawList list = Build();
        ASSERT_EQ(list.Quads().size(), c.quads);
        if (c.quads == 0) continue;
        Rect bounds = list.Quads()[0].Bounds();
        for (const UiQuad& quad : list.Quads()) {
            bounds = Rect::FromMinMax(glm::min(bounds.Min(), quad.Bounds().Min()),
                                      glm::max(bounds.Max(), quad.Bounds().Max()));
        }
        ExpectRect(bounds, c.expected);
    }
}

// uvs[0] lies on the quad's left edge and uvs[1] on its right. If the whole sprite were squeezed
// into the half box, uvs[1] would still reach the sprite's right edge instead of its middle.
TEST_F(UiDrawListBuilderTest, HorizontalFillCutsTheSpriteNotJustTheBox) {
    Image* bar = AddImage("Bar", Layout::Centered({400, 200}), Color::White());
    bar->sprite = "star";
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.5f);
    const UiDrawList list = Build();
    ASSERT_EQ(list.Quads().size(), 1u);
    const SpriteFrame& star = *sprites->Find("star");
    const UiQuad& half = list.Quads()[0];
    // The right edge of the quad samples the middle of the sprite: it is cut, not squeezed.
    EXPECT_NEAR(half.uvs[1].x, star.uv.x + star.uv.width * 0.5f, 1e-5f);
    EXPECT_NEAR(half.uvs[0].x, star.uv.x, 1e-5f);
}

// The quads start with the bottom-left corner at 0, have the centre at 4 and end with the
// top-right corner at 8. The panel is 300 x 150 pixels at (120, 405), so the centre measures 300 -
// 24 = 276 by 150 - 24 = 126.
TEST_F(UiDrawListBuilderTest, RoundedSpriteKeepsItsCornersAtAFixedSize) {
    Image* panel = AddImage("Panel", Layout::Centered({600, 300}), Color::White());
    panel->sprite = "ui/rounded";
    const UiDrawList list = Build();
    ASSERT_EQ(list.Quads().size(), 9u);
    // A 24-unit corner is 12 pixels at half scale, however large the panel.
    ExpectRect(list.Quads()[0].Bounds(), {120, 405, 12, 12});
    ExpectRect(list.Quads()[8].Bounds(), {408, 543, 12, 12});
    ExpectRect(list.Quads()[4].Bounds(), {132, 417, 276, 126});
}

// positions[0] stays the box's own bottom-left corner however it is turned. It starts 50 pixels
// left of the pivot, and a quarter turn anticlockwise carries (-50, 0) to (0, -50), which lands on
// (270, 430). As the pivot is off centre, turns of 90 and -90 give different bounds, so a wrong
// sign shows.
TEST_F(UiDrawListBuilderTest, ARotatedImageTurnsAboutItsPivot) {
    struct Case {
        Vector3 euler;
        Vector2 firstCorner;  // where the box's bottom-left corner lands
        Rect bounds;
    };
    // A 100 x 50 pixel box standing on its pivot, the middle of its lower edge, at (270, 480).
    const Case cases[] = {
        {{0, 0, 0}, {220, 480}, {220, 480, 100, 50}},
        // Positive turns about z are anticlockwise on the screen, as a dial's needle swings.
        {{0, 0, 90}, {270, 430}, {220, 430, 50, 100}},
        {{0, 0, -90}, {270, 530}, {270, 430, 50, 100}},
        {{0, 0, 180}, {320, 480}, {220, 430, 100, 50}},
        // A turn about y foreshortens it, as a coin spinning on its edge.
        {{0, 60, 0}, {245, 480}, {245, 480, 50, 50}},
    };
    Image* needle = AddImage(
        "Needle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {0, 0}, {200, 100}}, Color::White());
    GameObject* child =
        scene->AddWidget("Tip", Layout::Centered({20, 20}), &needle->GetGameObject());
    child->AddComponent<Image>()->SetColor(Color::Red());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.euler.y) + "/" + std::to_string(c.euler.z));
        // No frame runs between this change and Build, so the builder has to read the transform as
        // it stands now.
        needle->GetTransform().SetLocalRotation(Rotation::Euler(c.euler));
        const UiDrawList list = Build();
        ASSERT_EQ(list.Quads().size(), 2u);
        const UiQuad& turned = list.Quads()[0];
        EXPECT_NEAR(turned.positions[0].x, c.firstCorner.x, kTolerance);
        EXPECT_NEAR(turned.positions[0].y, c.firstCorner.y, kTolerance);
        ExpectRect(turned.Bounds(), c.bounds);
        // A child keeps its own place and, turned with its parent, turns about its own pivot.
        EXPECT_NEAR(list.Quads()[1].Bounds().Center().x, 270.0f, kTolerance);
        EXPECT_NEAR(list.Quads()[1].Bounds().Center().y, 505.0f, kTolerance);
    }
}

TEST_F(UiDrawListBuilderTest, UnknownSpriteDrawsAPlainBoxAndSaysSoOnce) {
    // Starts capturing before the first Build, which is the one expected to log. The second Build
    // shows that the line isn't repeated every time the list is made.
    test::LogCapture log;
    Image* icon = AddImage("Icon", Layout::Centered({100, 100}), Color::White());
    icon->sprite = "ui/nothing_here";
    const UiDrawList first = Build();
    Build();
    ASSERT_EQ(first.Quads().size(), 1u);
    EXPECT_TRUE(sprites->WhiteUv().Contains(first.Quads()[0].uvs[0]));
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("ui/nothing_here") != std::string::npos;
                            }),
              1);
}

TEST_F(UiDrawListBuilderTest, TextGivesOneGlyphQuadPerVisibleCharacterLeftToRight) {
    AddText("LEVEL 1", Layout::Centered({800, 100}));
    const UiDrawList list = Build();
    ASSERT_EQ(list.Quads().size(), 6u) << "the space draws nothing";
    float previousX = -1.0f;
    for (const UiQuad& glyph : list.Quads()) {
        EXPECT_EQ(glyph.texture, UiTexture::Glyphs);
        EXPECT_EQ(glyph.color, Color::White());
        EXPECT_GT(glyph.Bounds().x, previousX);
        previousX = glyph.Bounds().x;
        // 40 units of font at half scale: capitals about 15 pixels tall.
        EXPECT_GT(glyph.Bounds().height, 10.0f);
        EXPECT_LT(glyph.Bounds().height, 20.0f);
    }
}

// Tags take no quads, so glyph 4 is the "3", after the four letters of "Kill". A colour tag sets
// the run's red, green and blue, while the text's own alpha of 0.5 still applies to it.
TEST_F(UiDrawListBuilderTest, RichTextRunsColourTheirOwnGlyphs) {
    Text* text = AddText("Kill <color=red>3</color> foes", Layout::Centered({800, 100}));
    text->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    const UiDrawList list = Build();
    ASSERT_EQ(list.Quads().size(), 9u);  // "Kill", "3", "foes"
    for (std::size_t i = 0; i < list.Quads().size(); ++i) {
        SCOPED_TRACE(i);
        const Color expected =
            i == 4 ? Color{1.0f, 0.0f, 0.0f, 0.5f} : Color{1.0f, 1.0f, 1.0f, 0.5f};
        EXPECT_EQ(list.Quads()[i].color, expected);
    }
}

// Distinct baselines among the glyph quads: the bottoms of capitals on one line agree.
std::size_t CountLines(const UiDrawList& list) {
    // Rounding to whole pixels drops small float differences. The count holds only for glyphs that
    // share a bottom edge, as a letter with a tail would add a line of its own; the caller's texts
    // use the letter A alone.
    std::set<int> bottoms;
    for (const UiQuad& glyph : list.Quads())
        bottoms.insert(static_cast<int>(std::lround(glyph.Bounds().y)));
    return bottoms.size();
}

// The widths come from the font's own advances, so the breaks don't depend on its exact measures.
// "AAA AAA AAA" needs 9 advances and 2 spaces: one unit more keeps it on one line, one unit less
// sends the last word down. At 2.5 advances two letters fit on a line, so six letters take three
// lines.
TEST_F(UiDrawListBuilderTest, WrappingBreaksAtSpacesInsideTheRect) {
    // Widths in advances of 'A' and of the space, at 40 units (20 pixels) a line; two canvas
    // units a pixel.
    const float perPixel = 20.0f / font->PixelHeight();
    // Advances are stored at the atlas's pixel height. perPixel brings them to the 20-pixel size,
    // and the factor 2 turns pixels at half scale into canvas units.
    const float a = font->Find(U'A').advance * perPixel * 2.0f;
    const float space = font->Find(U' ').advance * perPixel * 2.0f;
    struct Case {
        float width;  // canvas units
        const char* text;
        std::size_t lines;
    };
    const Case cases[] = {
        {20 * a, "AAA AAA AAA", 1},
        {9 * a + 2 * space + 1, "AAA AAA AAA", 1},
        {9 * a + 2 * space - 1, "AAA AAA AAA", 2},  // the last word goes down
        {3 * a + 1, "AAA AAA AAA", 3},
        {20 * a, "AAA\nAAA AAA", 2},
        {2.5f * a, "AAAAAA", 3},  // a word wider than the line is broken inside
    };
    Text* text = AddText("", Layout::Centered({100, 400}));
    text->alignment = TextAnchor::UpperLeft;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        text->text = c.text;
        text->GetComponent<RectTransform>()->sizeDelta.x = c.width;
        const UiDrawList list = Build();
        EXPECT_EQ(CountLines(list), c.lines);
        const std::string plain = c.text;
        // Spaces and the newline give no quad, so this count shows that breaking a line neither
        // loses a letter nor draws one twice.
        EXPECT_EQ(list.Quads().size(),
                  static_cast<std::size_t>(std::count(plain.begin(), plain.end(), 'A')));
        const Rect rect = text->GetComponent<RectTransform>()->ScreenRect();
        for (const UiQuad& glyph : list.Quads()) {
            EXPECT_GE(glyph.Bounds().x, rect.x - 1.0f);
            EXPECT_LE(glyph.Bounds().Max().x, rect.Max().x + 1.0f);
        }
    }
}

// Measures how far the word stands from the edge or centre its anchor names, and expects about
// zero. The 600 x 400 unit box is 300 x 200 pixels here, x 120 to 420 and y 380 to 580.
TEST_F(UiDrawListBuilderTest, AlignmentPlacesTheBlockInsideTheRect) {
    struct Case {
        TextAnchor anchor;
        int horizontal;  // -1 left edge, 0 centred, 1 right edge
        int vertical;    // 1 top, 0 middle, -1 bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, -1, 1},  {TextAnchor::MiddleCenter, 0, 0},
                          {TextAnchor::LowerRight, 1, -1}, {TextAnchor::UpperRight, 1, 1},
                          {TextAnchor::LowerLeft, -1, -1}, {TextAnchor::MiddleLeft, -1, 0}};
    Text* text = AddText("MENU", Layout::Centered({600, 400}));
    const Rect rect = text->GetComponent<RectTransform>()->ScreenRect();  // 150 x 200 at (195, 380)
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->alignment = c.anchor;
        const UiDrawList list = Build();
        ASSERT_EQ(list.Quads().size(), 4u);
        const float left = list.Quads().front().Bounds().x;
        const float right = list.Quads().back().Bounds().Max().x;
        const float top = list.Quads().front().Bounds().Max().y;
        const float bottom = list.Quads().front().Bounds().y;
        // Glyph bitmaps sit a pixel or two in from the pen and the line's ascent.
        const float offX = c.horizontal < 0   ? left - rect.x
                           : c.horizontal > 0 ? rect.Max().x - right
                                              : (left + right) * 0.5f - rect.Center().x;
        const float offY = c.vertical > 0   ? rect.Max().y - top
                           : c.vertical < 0 ? bottom - rect.y
                                            : (top + bottom) * 0.5f - rect.Center().y;
        EXPECT_NEAR(offX, 0.0f, 3.0f);
        // The slack is wider than across, because a whole line has room above and below its
        // capitals, and only a capital's bitmap is measured.
        EXPECT_NEAR(offY, 0.0f, 6.0f);
    }
}

// Rows are 140 pixels high and 150 apart. Row 0 spans y 440 to 580 and fits; row 1 spans 290 to
// 430 and crosses the viewport's lower edge at 380; row 2 has its top at 280, wholly below.
TEST_F(UiDrawListBuilderTest, ScrollContentIsClippedToItsViewport) {
    // An 800 x 400 viewport (400 x 200 pixels at (70, 380)) over a column of 300-unit rows.
    GameObject* view = scene->AddWidget("Levels", Layout::Centered({800, 400}));
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content =
        scene->AddWidget("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1500}}, view);
    // No separate viewport is set, so the clip expected below is the rect of the ScrollRect's own
    // object.
    scroll->content = content->GetComponent<RectTransform>();
    for (int row = 0; row < 5; ++row) {
        AddImage("Row" + std::to_string(row),
                 {{0, 1}, {1, 1}, {0.5f, 1}, {0, -300.0f * static_cast<float>(row)}, {0, 280}},
                 Color::White(), content);
    }
    AddImage("Title", Layout::Centered({400, 100}, {0, 600}), Color::Red());
    scene->engine.Tick();
    const UiDrawList list = Build();

    // Rows 0 and 1 show (1 only in part); 2 to 4 lie below the viewport and are left out.
    ASSERT_EQ(list.Quads().size(), 3u);
    const Rect viewport{70, 380, 400, 200};
    ExpectRect(list.Quads()[0].clip, viewport);
    ExpectRect(list.Quads()[1].clip, viewport);
    EXPECT_LT(list.Quads()[1].Bounds().y, viewport.y) << "drawn whole, cut by the clip";
    EXPECT_EQ(list.Quads()[2].color, Color::Red());
    ExpectRect(list.Quads()[2].clip, list.TargetRect());

    // At 0 the content's bottom meets the viewport's, which puts its top at 380 + 750 = 1130. Row
    // 3 then spans y 540 to 680 and row 4 spans 390 to 530, so these two and the title make three
    // quads.
    scroll->SetVerticalNormalizedPosition(0.0f);  // the bottom rows come into view
    const UiDrawList scrolled = Build();
    ASSERT_EQ(scrolled.Quads().size(), 3u);
    EXPECT_GT(scrolled.Quads()[0].Bounds().y, 300.0f) << "row 3, first of those showing";
}

// Each widget except the first has its own reason to be left out: inactive, disabled, fully
// transparent, under an inactive parent, under a disabled canvas, or without text. A single quad
// means that all of these worked.
TEST_F(UiDrawListBuilderTest, InactiveAndHiddenThingsDrawNothing) {
    Image* shown = AddImage("Shown", Layout::Centered({100, 100}), Color::White());
    AddImage("Off", Layout::Centered({100, 100}), Color::White())->GetGameObject().SetActive(false);
    AddImage("Disabled", Layout::Centered({100, 100}), Color::White())->SetEnabled(false);
    AddImage("Invisible", Layout::Centered({100, 100}), Color::Clear());
    GameObject* panel = scene->AddWidget("Panel", Layout::Stretch());
    AddImage("UnderOff", Layout::Centered({100, 100}), Color::White(), panel);
    GameObject* popup = scene->AddWidget("Popup", Layout::Stretch());
    popup->AddComponent<Canvas>()->SetEnabled(false);
    AddImage("UnderHiddenCanvas", Layout::Centered({100, 100}), Color::White(), popup);
    panel->SetActive(false);
    Text* empty = AddText("", Layout::Centered({100, 100}));
    (void)empty;

    const UiDrawList list = Build();
    ASSERT_EQ(list.Quads().size(), 1u);
    ExpectRect(list.Quads()[0].Bounds(), shown->GetComponent<RectTransform>()->ScreenRect());

    scene->canvas->SetEnabled(false);
    EXPECT_TRUE(Build().Quads().empty());
}

TEST_F(UiDrawListBuilderTest, QuadsFollowCanvasOrderThenTheHierarchy) {
    auto colour = [](float r) { return Color{r, 0.0f, 0.0f, 1.0f}; };
    // A canvas drawn above the default one, made first so that creation order would be wrong.
    GameObject* overlay = GameObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    AddImage("Top", Layout::Centered({50, 50}), colour(0.9f), overlay);

    Image* parent = AddImage("Parent", Layout::Centered({300, 300}), colour(0.1f));
    Image* first =
        AddImage("First", Layout::Centered({100, 100}), colour(0.2f), &parent->GetGameObject());
    AddImage("Grandchild", Layout::Centered({50, 50}), colour(0.3f), &first->GetGameObject());
    AddImage("Second", Layout::Centered({100, 100}), colour(0.4f), &parent->GetGameObject());
    AddImage("Sibling", Layout::Centered({100, 100}), colour(0.5f));

    const UiDrawList list = Build();
    std::vector<float> order;
    for (const UiQuad& quad : list.Quads()) order.push_back(quad.color.r);
    EXPECT_EQ(order, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.9f}));
}

TEST_F(UiDrawListBuilderTest, PressedButtonIsTintedDarkerUntilReleased) {
    Image* face = AddImage("Play", Layout::Centered({400, 200}), {0.2f, 0.8f, 0.4f, 1.0f});
    face->GetGameObject().AddComponent<Button>();
    Text* label = AddText("PLAY", Layout::Stretch(), &face->GetGameObject());
    (void)label;
    scene->engine.Tick();
    // Copied by value, because the list it comes from is gone at the end of the statement. The
    // held list below has a name so that the reference into it stays valid.
    const Color idle = Build().Quads()[0].color;

    scene->Press({270, 480});
    const UiDrawList held = Build();
    const Color& pressed = held.Quads()[0].color;
    EXPECT_NEAR(pressed.r, idle.r * UiDrawListBuilder::kPressedTint.r, 1e-5f);
    EXPECT_NEAR(pressed.g, idle.g * UiDrawListBuilder::kPressedTint.g, 1e-5f);
    EXPECT_FLOAT_EQ(pressed.a, 1.0f);
    EXPECT_EQ(held.Quads()[1].color, Color::White()) << "the label belongs to no button";

    scene->Release({270, 480});
    EXPECT_EQ(Build().Quads()[0].color, idle);
}

TEST_F(UiDrawListBuilderTest, PictureImageShowsItsOwnTextureInDrawOrder) {
    // The pictures are shared by the whole program, so the test clears them at both ends. A failed
    // ASSERT returns early and skips the last clear, so the first one can't be left out.
    UiPictures::Clear();
    UiPictures::Add("promo", RgbaImage(8, 4));
    AddImage("Under", Layout::Centered({400, 400}), Color::White());
    Image* promo = AddImage("Promo", Layout::Centered({200, 100}), Color::Red());
    promo->sprite = UiPictures::SpriteName("promo");
    AddImage("Over", Layout::Centered({50, 50}), Color::White())->sprite = "star";

    const UiDrawList list = Build();
    ASSERT_EQ(list.Quads().size(), 3u);
    EXPECT_EQ(list.Quads()[0].texture, UiTexture::Sprites);
    EXPECT_EQ(list.Quads()[2].texture, UiTexture::Sprites);
    const UiQuad& quad = list.Quads()[1];
    EXPECT_EQ(quad.texture, UiTexture::Picture);
    EXPECT_EQ(quad.picture, UiPictures::Id("promo"));
    EXPECT_EQ(quad.color, Color::Red());
    ExpectRect(quad.Bounds(), {220, 455, 100, 50});
    // The whole picture stretched: its top row at the top of the box.
    const std::array<Vector2, 4> whole{Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)};
    // The corners run bottom-left, bottom-right, top-right, top-left, and v grows downwards, so
    // the bottom-left corner takes (0, 1).
    EXPECT_EQ(quad.uvs, whole);

    promo->type = ImageType::Filled;
    promo->SetFillAmount(0.5f);
    const UiQuad half = Build().Quads()[1];
    ExpectRect(half.Bounds(), {220, 455, 50, 50});
    EXPECT_FLOAT_EQ(half.uvs[1].x, 0.5f) << "a fill shows the left half of the picture";

    const std::uint64_t first = UiPictures::Id("promo");
    // Adding under a name in use replaces the picture and changes its id, while the image's sprite
    // name stays the same. The next Build looks the name up again and so finds the new id.
    UiPictures::Add("promo", RgbaImage(2, 2));
    EXPECT_NE(UiPictures::Id("promo"), first) << "a replaced picture is a new one to upload";
    EXPECT_EQ(UiPictures::FindById(first), nullptr);
    EXPECT_EQ(Build().Quads()[1].picture, UiPictures::Id("promo"));

    UiPictures::Remove("promo");
    const UiDrawList removed = Build();
    ASSERT_EQ(removed.Quads().size(), 2u) << "a removed picture draws nothing";
    EXPECT_EQ(removed.Quads()[1].texture, UiTexture::Sprites);
    // A picture name with nothing behind it gives no quad, unlike an unknown sprite name, which
    // falls back to a plain box.
    promo->sprite = UiPictures::SpriteName("never-added");
    EXPECT_EQ(Build().Quads().size(), 2u);
    UiPictures::Clear();
}

}  // namespace
}  // namespace dv
