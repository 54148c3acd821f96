/*
 * Draws real UI through OpenGL and judges it by pixels read back, by draw-call and view counts and
 * by a saved screenshot. The fixture makes a GL context, then an engine with a camera and a
 * canvas, and attaches the UI overlay; a test adds widgets, runs a frame and samples it. Several
 * tests also feed a draw list to a renderer of their own, to count its calls or compare its
 * output. Layouts are in canvas units, two to a pixel. Pictures in UiPictures are shared between
 * tests, so those that add some clear them before and after.
 */
#include "engine/ui/GlUiRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiPictures.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiScene.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <epoxy/gl.h>

namespace dv {
namespace {

using test::Layout;

using Texel = RgbaImage::Texel;

// Alpha is left out of the comparison; the tolerance is per channel and absorbs rounding to bytes.
bool Same(const Texel& a, const Texel& b, int tolerance = 1) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

Texel Rgb(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b), 255};
}

// The real engine drawing a dark-blue camera view through GlRenderer into an offscreen
// 540 × 960 target, with the UI attached as its overlay. Skips where the machine has no GL.
class UiDrawGlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr Color kBackground{0.1f, 0.1f, 0.3f, 1.0f};

    // The context comes first because the renderer and the overlay work on it. After a skip the
    // test body does not run but TearDown still does, with engine null, which reset() accepts.
    void SetUp() override {
        RenderSettings::ResetActive();
        context = GlContext::CreateOffscreen(kWidth, kHeight);
        if (!context) GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
        engine = std::make_unique<Engine>();
        Input& input = engine->AddSystem<Input>();
        input.SetScreenSize(kWidth, kHeight);
        system = &engine->AddSystem<RenderSystem>(std::make_unique<GlRenderer>(), kWidth, kHeight);
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = kBackground;
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        ASSERT_TRUE(UiOverlay::Attach(*system));
    }
    void TearDown() override {
        engine.reset();  // its renderer frees GL objects while the context lives
        RenderSettings::ResetActive();
    }

    GameObject* AddWidget(const std::string& name, const Layout& layout,
                          GameObject* parent = nullptr) {
        // Without a parent the widget goes straight under the canvas.
        return AddLaidOut(name, layout, parent != nullptr ? *parent : *canvasObject);
    }
    Image* AddImage(const Layout& layout, const Color& color, GameObject* parent = nullptr) {
        auto* image = AddWidget("Image", layout, parent)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    RgbaImage DrawFrame() {
        // The tick draws the camera view and the UI over it into the offscreen target, so the
        // pixels are read only after it returns.
        engine->Tick();
        return context->ReadPixels();
    }
    // The texel at pixel (X, Y) counted from the bottom, as UI rects are.
    static Texel At(const RgbaImage& image, int x, int y) { return image.At(x, kHeight - 1 - y); }
    // Pixels of RECT (bottom-up) that PREDICATE accepts.
    template <class Predicate>
    static int Count(const RgbaImage& image, const Rect& rect, Predicate predicate) {
        int count = 0;
        // The far edges are left out: {170, 505, 100, 150} visits x 170..269 and y 505..654, 15000
        // pixels, so the count can be compared with width times height.
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.Max().y); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Max().x); ++x) {
                if (predicate(At(image, x, y))) ++count;
            }
        }
        return count;
    }

    // kBackground in bytes: 0.1 * 255 = 25.5 and 0.3 * 255 = 76.5. Both lie halfway between two
    // bytes, and the default tolerance of Same accepts either rounding.
    const Texel background = Rgb(26, 26, 77);
    // Declared before the engine because members are destroyed in reverse order; the context must
    // be the last to go.
    std::unique_ptr<GlContext> context;
    std::unique_ptr<Engine> engine;
    // Belongs to the engine, so it is valid only until TearDown resets that.
    RenderSystem* system = nullptr;
    GameObject* canvasObject = nullptr;
};

TEST_F(UiDrawGlTest, RedPanelCoversItsRectangleExactly) {
    // Centre (440, 1160) in canvas units: pixels 170..270 across, 505..655 up.
    AddImage(Layout::Centered({200, 300}, {-100, 200}), Color::Red());
    const RgbaImage image = DrawFrame();
    const Texel red = Rgb(255, 0, 0);
    const Rect panel{170, 505, 100, 150};
    // An opaque colour must reach the target unchanged, hence the tolerance of 0.
    EXPECT_EQ(Count(image, panel, [&](const Texel& t) { return Same(t, red, 0); }), 100 * 150);
    // One pixel beyond each of the four sides. The panel ends before 270 and 655, so those are
    // already outside, while 169 and 504 are the last ones before it starts.
    for (const auto& [x, y] : {std::pair{169, 580}, {270, 580}, {220, 504}, {220, 655}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(Same(At(image, x, y), background));
    }
    EXPECT_TRUE(Same(At(image, 10, 10), background));
}

TEST_F(UiDrawGlTest, TranslucentImageBlendsOverTheScene) {
    AddImage(Layout::Centered({200, 200}), {1.0f, 1.0f, 1.0f, 0.5f});
    // Half white over the background: 0.5 * 255 + 0.5 * 25.5 is about 140 for red and green, and
    // 0.5 * 255 + 0.5 * 76.5 about 166 for blue.
    const Texel mixed = At(DrawFrame(), 270, 480);
    EXPECT_TRUE(Same(mixed, Rgb(140, 140, 166), 2))
        << int{mixed.r} << "," << int{mixed.g} << "," << int{mixed.b};
}

TEST_F(UiDrawGlTest, CircleSpriteLeavesItsCornersClear) {
    auto* coin = AddImage(Layout::Centered({400, 400}), Color{0.0f, 1.0f, 0.0f, 1.0f});
    coin->sprite = "circle";
    const RgbaImage image = DrawFrame();  // the sprite covers pixels 170..370 x 380..580
    // The disc is centred on (270, 480) with a radius of about 100 pixels. (272, 570) is 90 away
    // and inside; the two corner samples are 95 off on both axes, about 134 away.
    EXPECT_TRUE(Same(At(image, 270, 480), Rgb(0, 255, 0)));
    EXPECT_TRUE(Same(At(image, 272, 570), Rgb(0, 255, 0))) << "near the top of the disc";
    EXPECT_TRUE(Same(At(image, 175, 385), background)) << "the corner outside the disc";
    EXPECT_TRUE(Same(At(image, 365, 575), background));
}

TEST_F(UiDrawGlTest, WhiteTextShowsWhereItsGlyphsAreAndNowhereElse) {
    const Color panelColor{0.15f, 0.15f, 0.2f, 1.0f};
    auto* panel = AddImage(Layout::Centered({800, 200}), panelColor);
    auto* label =
        AddWidget("Label", Layout::Stretch(), &panel->GetGameObject())->AddComponent<Text>();
    label->text = "LEVEL 1";
    label->fontSize = 80;
    const RgbaImage image = DrawFrame();

    // Where the glyphs go, from a builder of its own over the same font.
    UiDrawListBuilder builder(std::make_shared<const SpriteAtlas>(SpriteAtlas::CreateBuiltIn()),
                              FontAtlas::Load(FontAtlas::kDefaultFontFile));
    const UiDrawList list = builder.Build(kWidth, kHeight);
    std::vector<Rect> glyphs;
    for (const UiQuad& quad : list.Quads()) {
        if (quad.texture == UiTexture::Glyphs) glyphs.push_back(quad.Bounds());
    }
    // Seven characters give six quads, as the space draws nothing. The count is asserted because
    // the brightness loop below would pass without a check on an empty list.
    ASSERT_EQ(glyphs.size(), 6u);
    auto inGlyph = [&](int x, int y) {
        // Pixel centres within a pixel of a glyph's box, which filtering may touch.
        const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        for (const Rect& g : glyphs) {
            if (Rect{g.x - 1.0f, g.y - 1.0f, g.width + 2.0f, g.height + 2.0f}.Contains(centre))
                return true;
        }
        return false;
    };

    // The panel's colour in bytes: 0.15 * 255 = 38.25 and 0.2 * 255 = 51.
    const Texel panelTexel = Rgb(38, 38, 51);
    const Rect panelRect = panel->GetComponent<RectTransform>()->ScreenRect();  // 400 x 100
    int strayPixels = 0;
    for (int y = static_cast<int>(panelRect.y); y < static_cast<int>(panelRect.Max().y); ++y) {
        for (int x = static_cast<int>(panelRect.x); x < static_cast<int>(panelRect.Max().x); ++x) {
            if (!inGlyph(x, y) && !Same(At(image, x, y), panelTexel)) ++strayPixels;
        }
    }
    EXPECT_EQ(strayPixels, 0) << "away from the glyphs the panel shows untouched";
    for (const Rect& glyph : glyphs) {
        // The panel's red is 38 and its blue 51, so the limit of 200 counts only pixels that the
        // white glyph covers for the most part.
        const int bright =
            Count(image, glyph, [](const Texel& t) { return t.r > 200 && t.b > 200; });
        const float area = glyph.width * glyph.height;
        // Bold capitals and the digit cover a good part of their boxes, never all of it.
        EXPECT_GT(static_cast<float>(bright), area * 0.2f) << glyph.x;
        EXPECT_LT(static_cast<float>(bright), area * 0.9f) << glyph.x;
    }
}

TEST_F(UiDrawGlTest, FilledBarColoursItsShareOfTheRect) {
    struct Case {
        FillMethod method;
        float fill;
    };
    const Case cases[] = {{FillMethod::Horizontal, 0.25f},
                          {FillMethod::Vertical, 0.25f},
                          {FillMethod::Radial, 0.25f},
                          {FillMethod::Radial, 0.75f}};
    // A radial fill sweeps an angle, which matches the share of a 2:1 box at quarter turns.
    auto* bar = AddImage(Layout::Centered({800, 400}), Color{1.0f, 0.8f, 0.0f, 1.0f});
    bar->type = ImageType::Filled;
    const Rect rect = bar->GetComponent<RectTransform>()->ScreenRect();
    // The one bar is reused, and each case changes only its method and share, so a frame must
    // follow the new settings and not keep the geometry of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        bar->fillMethod = c.method;
        bar->SetFillAmount(c.fill);
        const RgbaImage image = DrawFrame();
        // The bar is (255, 204, 0) and the background (26, 26, 77), so these limits separate the
        // two. Of the 400 x 200 box, 80000 pixels, a fill of 0.25 should count about 20000; the
        // allowance of 0.01 is 800 pixels.
        const int filled =
            Count(image, rect, [](const Texel& t) { return t.r > 200 && t.g > 150; });
        EXPECT_NEAR(static_cast<float>(filled) / (rect.width * rect.height), c.fill, 0.01f);
        EXPECT_TRUE(Same(At(image, static_cast<int>(rect.x) - 2, static_cast<int>(rect.y) + 5),
                         background));
    }
}

TEST_F(UiDrawGlTest, ScrollContentShowsOnlyInsideItsViewport) {
    // A 400 x 400 viewport: pixels 170..370 x 380..580; the content is far taller.
    GameObject* view = AddWidget("List", Layout::Centered({400, 400}));
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content =
        AddWidget("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000}}, view);
    // The content reaches 1500 pixels down from the viewport's top at 580, past the bottom of the
    // screen. Without clipping, the sample at row 379 would therefore be white.
    scroll->content = content->GetComponent<RectTransform>();
    AddImage(Layout::Stretch(), Color::White(), content);
    const RgbaImage image = DrawFrame();
    const Texel white = Rgb(255, 255, 255);
    EXPECT_EQ(Count(image, {170, 380, 200, 200}, [&](const Texel& t) { return Same(t, white); }),
              200 * 200);
    EXPECT_TRUE(Same(At(image, 270, 379), background)) << "below the viewport";
    EXPECT_TRUE(Same(At(image, 270, 581), background)) << "above it";
}

TEST_F(UiDrawGlTest, AHudIsOneDrawCallAndAClipAddsRuns) {
    // Icons and scores alternate in the order they are added, and the icons use two sprites. A
    // single draw call is possible only if sprites and glyphs can share it.
    for (int i = 0; i < 12; ++i) {
        const float x = -450.0f + 80.0f * static_cast<float>(i);
        AddImage(Layout::Centered({60, 60}, {x, 800}), Color::White())->sprite =
            i % 2 ? "coin" : "star";
        auto* label =
            AddWidget("Score", Layout::Centered({200, 60}, {x, 700}))->AddComponent<Text>();
        label->text = std::to_string(i * 100);
    }
    engine->Tick();
    auto sprites = std::make_shared<const SpriteAtlas>(SpriteAtlas::CreateBuiltIn());
    std::shared_ptr<const FontAtlas> font = FontAtlas::Load(FontAtlas::kDefaultFontFile);
    UiDrawListBuilder builder(sprites, font);
    // Separate from the overlay's renderer, so its count covers only the lists drawn here. As a
    // local it is destroyed before TearDown, while the context still lives.
    GlUiRenderer renderer(sprites, font);
    renderer.Draw(builder.Build(kWidth, kHeight));
    EXPECT_EQ(renderer.DrawCalls(), 1);

    GameObject* view = AddWidget("List", Layout::Centered({400, 400}));
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = AddWidget("Content", Layout::Stretch(), view);
    scroll->content = content->GetComponent<RectTransform>();
    AddImage(Layout::Stretch(), Color::White(), content);
    // It is clipped differently from the list before it and must be drawn after that list, so it
    // can join neither the list's run nor the HUD's.
    AddImage(Layout::Centered({100, 100}, {0, -700}), Color::Red());  // drawn after the list
    renderer.Draw(builder.Build(kWidth, kHeight));
    EXPECT_EQ(renderer.DrawCalls(), 3) << "the HUD, the clipped list, then the rest";
}

// A WIDTH × HEIGHT picture whose texel at column X, row Y from the top is TEXEL(X, Y).
RgbaImage Painted(int width, int height,
                  const std::function<std::array<std::uint8_t, 4>(int x, int y)>& texel) {
    // Four bytes a texel, rows packed without padding. In a picture 8 wide, the texel at column 2
    // of row 1 starts at byte (1 * 8 + 2) * 4 = 40.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::array<std::uint8_t, 4> rgba = texel(x, y);
            const auto at = static_cast<std::size_t>(y * width + x) * 4;
            for (std::size_t c = 0; c < 4; ++c) pixels[at + c] = rgba[c];
        }
    }
    return RgbaImage(width, height, std::move(pixels));
}

RgbaImage Solid(int width, int height, std::array<std::uint8_t, 4> rgba) {
    return Painted(width, height, [rgba](int, int) { return rgba; });
}

// 8 × 8 in four quadrants, top row first: red | green over blue | half-transparent white.
RgbaImage Quadrants() {
    return Painted(8, 8, [](int x, int y) -> std::array<std::uint8_t, 4> {
        if (y < 4)
            return x < 4 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                         : std::array<std::uint8_t, 4>{0, 255, 0, 255};
        // The colour is not multiplied by alpha here: the last quadrant is full white with alpha
        // 128, about one half.
        return x < 4 ? std::array<std::uint8_t, 4>{0, 0, 255, 255}
                     : std::array<std::uint8_t, 4>{255, 255, 255, 128};
    });
}

TEST_F(UiDrawGlTest, PictureIsStretchedOverItsImageUprightAndTinted) {
    struct Case {
        const char* name;
        Color tint;
        Texel topLeft, topRight, bottomLeft, bottomRight;
    };
    // The translucent quadrant blends over the dark-blue view as premultiplied colour does.
    const Case cases[] = {
        {"untinted", Color::White(), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255),
         Rgb(140, 140, 166)},
        {"half red",
         {0.5f, 1.0f, 1.0f, 1.0f},
         Rgb(128, 0, 0),
         Rgb(0, 255, 0),
         Rgb(0, 0, 255),
         Rgb(77, 140, 166)},
    };
    UiPictures::Clear();
    UiPictures::Add("promo", Quadrants());
    // Pixels 170..370 across and 380..580 up.
    Image* promo = AddImage(Layout::Centered({400, 400}), Color::White());
    promo->sprite = UiPictures::SpriteName("promo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tint multiplies the picture before it is blended. For half red on the translucent
        // quadrant, red is about 0.5 * 0.5 * 255 + 0.5 * 25.5 = 77, while green and blue stay as
        // in the untinted case.
        promo->SetColor(c.tint);
        const RgbaImage image = DrawFrame();
        // Each sample is the middle of a quadrant 100 pixels square. As y counts upwards, 530 is
        // the upper pair; a picture drawn upside down would swap red with blue and fail.
        const std::pair<Texel, Texel> checks[] = {{At(image, 220, 530), c.topLeft},
                                                  {At(image, 320, 530), c.topRight},
                                                  {At(image, 220, 430), c.bottomLeft},
                                                  {At(image, 320, 430), c.bottomRight}};
        for (const auto& [seen, expected] : checks) {
            EXPECT_TRUE(Same(seen, expected, 2))
                << int{seen.r} << "," << int{seen.g} << "," << int{seen.b};
        }
        EXPECT_TRUE(Same(At(image, 168, 480), background)) << "left of the image";
        EXPECT_TRUE(Same(At(image, 270, 582), background)) << "above it";
    }
    UiPictures::Clear();
}

TEST_F(UiDrawGlTest, PictureStaysBetweenSpritesAndFollowsReplaceAndRemove) {
    UiPictures::Clear();
    UiPictures::Add("promo", Solid(4, 4, {255, 0, 0, 255}));
    AddImage(Layout::Centered({600, 600}), Color{1.0f, 1.0f, 0.0f, 1.0f});  // 120..420 across
    AddImage(Layout::Centered({400, 400}), Color::White())->sprite =
        UiPictures::SpriteName("promo");                                    // 170..370
    AddImage(Layout::Centered({100, 100}), Color{1.0f, 0.0f, 1.0f, 1.0f});  // 245..295
    engine->Tick();
    auto sprites = std::make_shared<const SpriteAtlas>(SpriteAtlas::CreateBuiltIn());
    // The scene holds no text, so the builder and the renderer both go without a font.
    UiDrawListBuilder builder(sprites, nullptr);
    GlUiRenderer renderer(sprites, nullptr);
    auto draw = [&] {
        // The local renderer draws only the UI, so the target is cleared by hand; otherwise pixels
        // from the step before could remain and pass for new ones.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw(builder.Build(kWidth, kHeight));
        return context->ReadPixels();
    };
    const Texel yellow = Rgb(255, 255, 0);
    const Texel magenta = Rgb(255, 0, 255);
    struct Step {
        const char* name;
        std::function<void()> change;
        Texel picture;
        int drawCalls;
        int textures;
    };
    // The steps build on one another and must keep this order. The picture has its own texture and
    // lies between two atlas boxes, which makes three calls. Once it is removed the two boxes join
    // in one call and the yellow box shows in its place.
    const Step steps[] = {
        {"added", [] {}, Rgb(255, 0, 0), 3, 1},
        {"replaced",
         [] {
             // The replacement differs in size as well as colour, 2 x 2 after 4 x 4, so the old
             // texture's dimensions must not be kept.
             UiPictures::Add("promo", Solid(2, 2, {0, 0, 255, 255}));
         },
         Rgb(0, 0, 255), 3, 1},
        {"removed", [] { UiPictures::Remove("promo"); }, yellow, 1, 0},
        {"added again",
         [] {
             UiPictures::Add("promo", Solid(1, 1, {0, 255, 0, 255}));
         },
         Rgb(0, 255, 0), 3, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const RgbaImage image = draw();
        // Each sample lies where its layer is on top: x = 140 is left of the picture's 170, (200,
        // 540) is in the picture but outside the small box, and (270, 480) is the centre of all
        // three.
        EXPECT_TRUE(Same(At(image, 140, 480), yellow)) << "the box under the picture";
        EXPECT_TRUE(Same(At(image, 200, 540), step.picture)) << "the picture";
        EXPECT_TRUE(Same(At(image, 270, 480), magenta)) << "the box over the picture";
        EXPECT_EQ(renderer.DrawCalls(), step.drawCalls) << "atlas, picture, atlas again";
        EXPECT_EQ(renderer.PictureTextures(), step.textures) << "an old texture is freed";
    }
    UiPictures::Clear();
}

// An opaque image over the whole screen (a loading screen) hides the world: the frame under it
// is neither built nor drawn. Anything that lets a pixel of the world through keeps it drawn.
TEST_F(UiDrawGlTest, OpaqueFullScreenImageHidesTheWorldAndNothingLessDoes) {
    UiPictures::Clear();
    UiPictures::Add("opaque", Solid(4, 4, {200, 40, 40, 255}));
    // One clear texel out of 16, in the last column of the bottom row, is enough to make the
    // picture count as not opaque.
    UiPictures::Add("holed", Painted(4, 4, [](int x, int y) -> std::array<std::uint8_t, 4> {
                        return {200, 40, 40, static_cast<std::uint8_t>(x == 3 && y == 3 ? 0 : 255)};
                    }));
    struct Case {
        const char* name;
        Color color;
        const char* sprite;
        Layout layout;
        bool hidden;
    };
    const Color grey{0.3f, 0.3f, 0.3f, 1.0f};
    // Stretched over the parent but 4 canvas units smaller each way, with the pivot in the middle:
    // 2 units stay uncovered on each side, and the world shows there as a thin frame.
    const Layout inset{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-4.0f, -4.0f}};
    // The last case repeats the first, so hiding must also set in again after frames in which the
    // world was drawn.
    const Case cases[] = {
        {"plain colour over the screen", grey, "", Layout::Stretch(), true},
        {"half transparent", {0.3f, 0.3f, 0.3f, 0.5f}, "", Layout::Stretch(), false},
        {"opaque picture", Color::White(), "picture:opaque", Layout::Stretch(), true},
        {"picture with a see-through texel", Color::White(), "picture:holed", Layout::Stretch(),
         false},
        {"rounded corners", grey, "rounded", Layout::Stretch(), false},
        {"two pixels short of each edge", grey, "", inset, false},
        {"plain colour over the screen again", grey, "", Layout::Stretch(), true},
    };
    // This is the camera SetUp made; its background colour is the only thing in the world that
    // this test varies.
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The world as two skies: where it shows through, the two pictures differ.
    const auto drawUnder = [&](const Color& sky) {
        camera->backgroundColor = sky;
        return DrawFrame();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* cover = AddImage(c.layout, c.color);
        cover->sprite = c.sprite;
        // A panel over the cover is still drawn.
        Image* panel = AddImage(Layout::Centered({200, 200}, {0, -600}), Color::Red());
        const RgbaImage underBlue = drawUnder(kBackground);
        // The count belongs to the frame under the blue sky, the latest one drawn: no view when
        // the cover hides the world, otherwise the one camera's.
        EXPECT_EQ(system->GetRenderer().Stats().views, c.hidden ? 0 : 1);
        const RgbaImage underYellow = drawUnder(Color{1.0f, 1.0f, 0.0f, 1.0f});
        // Whole frames are compared, so a single pixel that lets the sky through, wherever it is,
        // makes them differ.
        EXPECT_EQ(underBlue.Bytes() == underYellow.Bytes(), c.hidden) << "the world shows through";
        // The panel's centre is 600 canvas units below the middle, at (540, 360), which is pixel
        // (270, 180).
        EXPECT_TRUE(Same(At(underBlue, 270, 180), Rgb(255, 0, 0))) << "the panel";
        // Both must be gone before the next case: a cover left behind would go on hiding the
        // world, and the cases that expect it to show would fail.
        for (Image* image : {cover, panel}) {
            image->GetGameObject().SetActive(false);  // gone from the next frame on
            Object::Destroy(&image->GetGameObject());
        }
    }
    camera->backgroundColor = kBackground;
    EXPECT_TRUE(Same(At(DrawFrame(), 270, 480), background)) << "the world is back";
    EXPECT_EQ(system->GetRenderer().Stats().views, 1);
    UiPictures::Clear();
}

// A loading screen over a plain backdrop: the overlay paints the backdrop as a clear, and what
// lies on top of it (a filled bar, a text) must come out byte for byte as when every quad,
// the backdrop's too, is drawn.
TEST_F(UiDrawGlTest, PlainBackdropClearedLooksAsWhenItsQuadIsDrawn) {
    // Colour values between two bytes, and a backdrop a shade short of opaque that still hides.
    const Color backdrop{0.1234f, 0.5678f, 0.9012f, 0.999f};
    // As a byte the alpha is 0.999 * 255 = 254.7, which rounds to 255, so the backdrop still
    // covers fully.
    AddImage(Layout::Stretch(), backdrop);
    auto* bar = AddImage(Layout::Centered({800, 60}, {0, -400}), Color{1.0f, 0.8f, 0.0f, 1.0f});
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    // 0.4 of the bar's 400 pixels is 160, so the fill runs from x = 70 to 230. The count further
    // down takes x 72..227 and y 267..292, two pixels in from the edges, where no blended pixel
    // can disturb it.
    bar->SetFillAmount(0.4f);
    auto* label = AddWidget("Label", Layout::Centered({600, 120}, {0, 200}))->AddComponent<Text>();
    label->text = "LOADING 40%";
    const RgbaImage cleared = DrawFrame();
    EXPECT_EQ(system->GetRenderer().Stats().views, 0) << "the backdrop hides the world";

    auto sprites = std::make_shared<const SpriteAtlas>(SpriteAtlas::CreateBuiltIn());
    std::shared_ptr<const FontAtlas> font = FontAtlas::Load(FontAtlas::kDefaultFontFile);
    UiDrawListBuilder builder(sprites, font);
    // A second way to the same picture: this renderer gets the full list directly, without the
    // overlay that turned the backdrop into a clear, and draws into the same target.
    GlUiRenderer renderer(sprites, font);
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);  // what the backdrop's quad must paint over
    glClear(GL_COLOR_BUFFER_BIT);
    const UiDrawList& every = builder.Build(kWidth, kHeight);
    renderer.Draw(every);
    glFinish();
    const RgbaImage drawn = context->ReadPixels();
    ASSERT_EQ(drawn.Bytes().size(), cleared.Bytes().size());
    EXPECT_TRUE(drawn.Bytes() == cleared.Bytes());
    const Texel plain = At(cleared, 10, 10);
    // 0.1234, 0.5678 and 0.9012 times 255 are about 31.5, 144.8 and 229.8. Pixel (10, 10) is clear
    // of both the bar and the text, so it shows the bare backdrop.
    EXPECT_TRUE(Same(plain, Rgb(31, 145, 230), 1))
        << int{plain.r} << "," << int{plain.g} << "," << int{plain.b};
    // The bar spans pixels 70..470 across and 265..295 up; its first 40 % is filled.
    EXPECT_EQ(Count(cleared, {72, 267, 156, 26}, [](const Texel& t) { return t.r > 200; }),
              156 * 26)
        << "the bar's filled part";
    // The label is centred on pixel (270, 580), inside this band and well above the bar, so pixels
    // that differ from the backdrop here come from the text.
    EXPECT_GT(Count(cleared, {0, 500, 540, 200}, [&](const Texel& t) { return !Same(t, plain); }),
              200)
        << "the text";
}

TEST(UiDrawScreenshotTest, ScreenshotShowsTheUiAndHeadlessFramesDrawNothing) {
    // Only a probe for GL support: the small context is a temporary and is gone before the scene
    // is built.
    if (GlContext::CreateOffscreen(16, 16) == nullptr) GTEST_SKIP() << "no OpenGL ES context";
    test::TempDir folder{"uishot"};
    test::UiScene scene{540, 960};
    RenderSystem& system = scene.engine.AddSystem<RenderSystem>();
    ASSERT_TRUE(UiOverlay::Attach(system));
    auto* panel = scene.AddWidget("Panel", Layout::Centered({400, 200}, {0, -600}));
    panel->AddComponent<Image>()->SetColor(Color::Red());
    scene.engine.RunFrames(3);  // headless frames first: the idle renderer draws nothing

    const auto file = folder / "ui.png";
    ASSERT_TRUE(Screenshot::Capture(scene.engine, file));
    int width = 0;
    int height = 0;
    int channels = 0;
    // With 4 asked for, each pixel takes four bytes whatever the file holds; channels reports only
    // the file's own count. The rows start at the top, unlike UI rects.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    // Captures by reference, so after the second load it reads the new pixels and width.
    auto red = [&](int x, int yFromTop) {
        const stbi_uc* texel = pixels + (yFromTop * width + x) * 4;
        return texel[0] == 255 && texel[1] == 0 && texel[2] == 0;
    };
    // The panel covers pixels 170..370 across and 130..230 up: rows 730..830 from the top.
    EXPECT_TRUE(red(270, 780));
    // Row 700 is 30 rows above the panel. Row 180 is where the panel's middle would be if the
    // picture had been saved upside down, since 960 - 780 = 180.
    EXPECT_FALSE(red(270, 700));
    EXPECT_FALSE(red(270, 180));
    stbi_image_free(pixels);

    // A second picture makes its GL objects afresh in its own context.
    ASSERT_TRUE(Screenshot::Capture(scene.engine, file));
    // The first buffer was freed above, so pixels can be reused without a leak; this one needs its
    // own free.
    pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(red(270, 780));
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace dv
