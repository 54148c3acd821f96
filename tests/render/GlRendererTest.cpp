/*
 * Draws small scenes into an offscreen image and checks the pixels that come back: lighting, sky,
 * fog, emission, particles, viewports, scrolling ripples and low-detail meshes. A test sets up the
 * camera and global render settings, adds shapes, calls DrawFrame and reads texels, often by
 * projecting a known world point with PixelAt. Where an effect is hard to predict exactly, the
 * same scene is drawn twice with one thing changed and the two images are compared. Image rows
 * count from the top while screen points count from the bottom, so the two need converting.
 */
#include "engine/render/GlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/FrameBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Skybox.h"
#include "tests/render/OffscreenScene.h"

namespace dv {
namespace {

using test::OffscreenScene;

bool Near(std::uint8_t actual, float expected, int tolerance) {
    return std::abs(static_cast<int>(actual) - static_cast<int>(expected * 255.0f + 0.5f)) <=
           tolerance;
}

class GlRendererTest : public OffscreenScene {
protected:
    // Changes the active render settings, so frames drawn before the call serve as the fog-free
    // reference. Fog grows from none at 10 m to full at 40 m, which puts 25 m half way: (25 - 10)
    // / 30 = 0.5.
    static void BlueFogFrom10To40Metres() {
        RenderSettings& settings = RenderSettings::Active();
        settings.fog = true;
        settings.fogColor = {0.0f, 0.0f, 1.0f, 1.0f};
        settings.fogStartDistance = 10.0f;
        settings.fogEndDistance = 40.0f;
    }
};

TEST_F(GlRendererTest, SunlitRedBoxFillsTheCentreUnderTheSky) {
    AddBox({0.0f, 0.0f, 4.0f}, 1.5f, Color::Red());
    // Pitched 50° down but still heading away from the camera, so the box face turned to the
    // camera catches light too.
    AddSun({50.0f, 0.0f, 0.0f});
    const RgbaImage image = DrawFrame();

    const RgbaImage::Texel centre = image.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 30);
    EXPECT_LT(centre.b, 30);

    // The top row looks 30° up: the sky's blend there, nearer its top colour than its horizon.
    const Skybox& sky = RenderSettings::Active().skybox;
    // Image row 0 is the top of the screen, and its pixel centres lie half a pixel below 960,
    // hence 959.5.
    const Color expected = sky.Evaluate(camera->ScreenPointToRay({270.0f, 959.5f}).direction);
    const RgbaImage::Texel top = image.At(kWidth / 2, 0);
    EXPECT_TRUE(Near(top.r, expected.r, 3) && Near(top.g, expected.g, 3) &&
                Near(top.b, expected.b, 3))
        << int{top.r} << "," << int{top.g} << "," << int{top.b};
    EXPECT_LT(std::abs(Channel(top.b) - sky.top.b), std::abs(Channel(top.b) - sky.horizon.b));
}

TEST_F(GlRendererTest, LookingStraightUpSeesTheTopColour) {
    RenderSettings::Active().skybox.top = {0.1f, 0.3f, 0.9f, 1.0f};
    // A negative pitch turns the camera upwards, so -90° puts the zenith in the middle of the
    // image, where the sky should be its top colour with nothing of the horizon blended in.
    camera->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    const RgbaImage::Texel zenith = DrawFrame().At(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Near(zenith.r, 0.1f, 2) && Near(zenith.g, 0.3f, 2) && Near(zenith.b, 0.9f, 2))
        << int{zenith.r} << "," << int{zenith.g} << "," << int{zenith.b};
}

TEST_F(GlRendererTest, FogTintsFarObjectsOnly) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    AddSun({50.0f, 0.0f, 0.0f});
    // Points on the front faces of the two boxes. Each box centre is set back by half its size, so
    // the faces lie at z 3.5, before the fog starts, and at z 25, about half way into it.
    const Vector3 nearFace{-1.0f, 0.0f, 3.5f};
    const Vector3 farFace{6.0f, 0.0f, 25.0f};
    AddBox(nearFace + Vector3(0.0f, 0.0f, 0.5f), 1.0f, Color::White());
    AddBox(farFace + Vector3(0.0f, 0.0f, 2.0f), 4.0f, Color::White());
    // Must be drawn before the fog is switched on: it is the reference for both boxes.
    const RgbaImage clear = DrawFrame();

    BlueFogFrom10To40Metres();
    const RgbaImage foggy = DrawFrame();

    const RgbaImage::Texel nearClear = PixelAt(clear, *camera, nearFace);
    const RgbaImage::Texel nearFoggy = PixelAt(foggy, *camera, nearFace);
    EXPECT_EQ(nearFoggy.r, nearClear.r) << "nearer than the fog's start";
    EXPECT_EQ(nearFoggy.b, nearClear.b);
    const RgbaImage::Texel farClear = PixelAt(clear, *camera, farFace);
    const RgbaImage::Texel farFoggy = PixelAt(foggy, *camera, farFace);
    EXPECT_GT(farClear.r, 150);
    // Fog blends towards pure blue, so red drops while blue holds up. The bounds on both sides
    // catch fog that is missing as well as fog that swallows the box.
    EXPECT_LT(farFoggy.r, farClear.r - 50) << "half way into the fog";
    EXPECT_GT(farFoggy.r, 40) << "but not lost in it";
    EXPECT_GT(farFoggy.b, farFoggy.r + 50) << "tinted towards the fog colour";
}

// A road of one long box: its corners lie deep in the fog, the stretch under the camera does
// not, and it must look clear there (fog is a matter of each pixel's distance).
TEST_F(GlRendererTest, FogFollowsThePixelsDistanceNotTheCornersOfALongShape) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    AddSun({50.0f, 0.0f, 0.0f});
    MeshRenderer* road = AddBox({0.0f, -1.0f, 80.0f}, 1.0f, Color::White());
    // Replaces the size given to AddBox. The road runs from z -20 to 180 with its top at y -0.99,
    // so even its nearest corners are 20 m off, a third of the way into the fog. Fog worked out at
    // the corners and interpolated would tint the point 3 m ahead.
    road->GetTransform().SetLocalScale({6.0f, 0.02f, 200.0f});
    const Vector3 underfoot{0.0f, -0.99f, 3.0f};
    const RgbaImage clear = DrawFrame();

    BlueFogFrom10To40Metres();
    const RgbaImage foggy = DrawFrame();

    const RgbaImage::Texel before = PixelAt(clear, *camera, underfoot);
    const RgbaImage::Texel after = PixelAt(foggy, *camera, underfoot);
    EXPECT_GT(before.r, 100);
    EXPECT_NEAR(after.r, before.r, 2) << "3 m away, nearer than the fog's start";
    EXPECT_NEAR(after.b, before.b, 2);
}

TEST_F(GlRendererTest, EmissionLightsAFaceTheSunMisses) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    // Without this the ambient light would brighten the shadowed faces and the plain box could not
    // stay black.
    RenderSettings::Active().ambientLight = Color::Black();
    AddSun({0.0f, 180.0f, 0.0f});  // shining at the camera: the faces it sees are in shadow
    const Vector3 plainFace{-1.0f, 0.0f, 4.5f};
    const Vector3 glowingFace{1.0f, 0.0f, 4.5f};
    AddBox(plainFace + Vector3(0.0f, 0.0f, 0.5f), 1.0f, Color::White());
    AddBox(glowingFace + Vector3(0.0f, 0.0f, 0.5f), 1.0f, Color::White())
        ->SetEmissionColor({0.0f, 0.8f, 0.0f, 1.0f});
    const RgbaImage image = DrawFrame();

    const RgbaImage::Texel plain = PixelAt(image, *camera, plainFace);
    const RgbaImage::Texel glowing = PixelAt(image, *camera, glowingFace);
    EXPECT_LT(plain.g, 5) << "unlit and not emitting";
    EXPECT_TRUE(Near(glowing.g, 0.8f, 3)) << int{glowing.g};
    EXPECT_LT(glowing.r, 5);
}

// Counts pixels with some channel above 40, so faint traces on a black background are ignored.
int CountLitPixels(const RgbaImage& image) {
    int lit = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const RgbaImage::Texel texel = image.At(x, y);
            if (texel.r > 40 || texel.g > 40 || texel.b > 40) ++lit;
        }
    }
    return lit;
}

TEST_F(GlRendererTest, ParticleBurstAddsBlendedSpots) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    sparks->playOnAwake = false;
    // The system must be silent for the first frame, which proves that the background alone has no
    // lit pixels. Whatever is counted after Play is then due to the particles.
    sparks->Stop();
    sparks->burstCount = 20;
    // No steady emission, so the burst is the only source of particles.
    sparks->emissionRate = 0.0f;
    sparks->startSize = 0.4f;
    sparks->startSpeed = 0.5f;
    sparks->startColor = {1.0f, 0.8f, 0.0f, 1.0f};
    EXPECT_EQ(CountLitPixels(DrawFrame()), 0);

    sparks->Play();
    const RgbaImage image = DrawFrame();
    EXPECT_GT(CountLitPixels(image), 500);
    // Reads the image where the first particle lies. This relies on the burst having been emitted
    // by the time DrawFrame returns, since front() needs a non-empty list.
    const RgbaImage::Texel spot = PixelAt(image, *camera, sparks->Particles().front().position);
    EXPECT_GT(spot.r, 150);
    EXPECT_GT(spot.g, 100);
    EXPECT_LT(spot.b, 40);
}

TEST_F(GlRendererTest, LaterCameraPaintsOverItsViewportOnly) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Red();
    auto* inset = GameObject::Create("Inset")->AddComponent<Camera>();
    // Puts the inset after the fixture's camera in drawing order. Its clear must stay inside its
    // own rectangle, or the red corner checked below would turn blue.
    inset->depth = 1.0f;
    inset->clearFlags = CameraClearFlags::SolidColor;
    inset->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    inset->rect = {0.0f, 0.0f, 0.5f, 0.5f};  // bottom-left quarter
    const RgbaImage image = DrawFrame();
    // Rows count downwards, so kHeight - 10 lies near the bottom of the screen, inside the inset's
    // quarter.
    const RgbaImage::Texel bottomLeft = image.At(10, kHeight - 10);
    const RgbaImage::Texel topRight = image.At(kWidth - 10, 10);
    EXPECT_EQ(bottomLeft.b, 255);
    EXPECT_EQ(bottomLeft.r, 0);
    EXPECT_EQ(topRight.r, 255);
    EXPECT_EQ(topRight.b, 0);
}

// Difference between the brightest and darkest level: near zero for a flat colour, large for
// bands. The list must not be empty, as both iterators are dereferenced.
int Spread(const std::vector<int>& levels) {
    const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
    return *high - *low;
}

// Largest difference between samples at the same position. The second list must be at least as
// long as the first.
int LargestChange(const std::vector<int>& a, const std::vector<int>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

struct ScrollCase {
    const char* name;
    MainTexture texture;
    // In texture widths. An offset of 0.125 is half a band, so a band takes a quarter of the
    // width, and 1.0 brings the pattern back onto itself.
    float offset;
    bool patterned;  // the line shows bands
    bool moved;      // the line differs from the same material at offset 0
};

TEST_F(GlRendererTest, RipplesFollowTheMaterialsTextureOffsetAndRepeatEveryWidth) {
    const ScrollCase cases[] = {
        {"ripples at rest", MainTexture::Ripples, 0.0f, true, false},
        {"ripples half a band on", MainTexture::Ripples, 0.125f, true, true},
        {"ripples a whole width on", MainTexture::Ripples, 1.0f, true, false},
        {"plain colour scrolled", MainTexture::None, 0.125f, false, false},
    };
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    // A glowing quad 2 m ahead, 3 m wide, lit by its emission alone.
    MeshRenderer* water = AddBox({0.0f, 0.0f, 2.0f}, 3.0f, Color::Black());
    water->SetKind(MeshKind::Quad);
    water->SetEmissionColor(Color::White());
    // Red levels along a line across the quad from its left edge to its right, one per 5 cm.
    const auto scanAcross = [this](const RgbaImage& image) {
        std::vector<int> levels;
        // Steps 1 to 59 sample x from -1.45 to 1.45, leaving out the quad's edges at ±1.5, where
        // the background could slip in.
        for (int step = 1; step < 60; ++step) {
            const Vector3 point{-1.5f + 0.05f * static_cast<float>(step), 0.0f, 2.0f};
            levels.push_back(PixelAt(image, *camera, point).r);
        }
        return levels;
    };
    for (const ScrollCase& row : cases) {
        SCOPED_TRACE(row.name);
        water->SetMainTexture(row.texture);
        // The quad is shared by all rows and still carries the last row's offset, so it goes back
        // to 0 before the reference frame is drawn.
        water->GetMaterial().SetMainTextureOffset({0.0f, 0.0f});
        const std::vector<int> atRest = scanAcross(DrawFrame());
        water->GetMaterial().SetMainTextureOffset({row.offset, 0.0f});
        const std::vector<int> scrolled = scanAcross(DrawFrame());
        // A spread over 60 counts as bands. The next check compares sample by sample instead,
        // because shifted bands have the same spread as unshifted ones.
        EXPECT_EQ(Spread(scrolled) > 60, row.patterned) << Spread(scrolled);
        EXPECT_EQ(LargestChange(atRest, scrolled) > 60, row.moved)
            << LargestChange(atRest, scrolled);
    }
}

// Copies of one mesh go up together but the patterned ones draw with a program of their own:
// each copy must keep its own look, whichever order the scene holds them in.
TEST_F(GlRendererTest, PlainAndRippledCopiesOfOneMeshEachKeepTheirLook) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    // Left edges of two quads 1.5 wide: they cover -1.6 to -0.1 and 0.1 to 1.6, so a gap keeps one
    // quad's samples off the other.
    const float lefts[] = {-1.6f, 0.1f};
    const MainTexture orders[][2] = {{MainTexture::Ripples, MainTexture::None},
                                     {MainTexture::None, MainTexture::Ripples}};
    std::vector<MeshRenderer*> quads;
    for (float left : lefts) {
        MeshRenderer* quad = AddBox({left + 0.75f, 0.0f, 2.0f}, 1.5f, Color::Black());
        quad->SetKind(MeshKind::Quad);
        quad->SetEmissionColor(Color::White());
        quads.push_back(quad);
    }
    const auto scan = [this](const RgbaImage& image, float left) {
        std::vector<int> levels;
        for (int step = 1; step < 30; ++step) {
            const Vector3 point{left + 0.05f * static_cast<float>(step), 0.0f, 2.0f};
            levels.push_back(PixelAt(image, *camera, point).r);
        }
        return levels;
    };
    for (const auto& order : orders) {
        // Only the textures swap between rounds. The quads keep their place in the scene, so the
        // rippled one comes first in one round and second in the other.
        for (std::size_t i = 0; i < quads.size(); ++i) quads[i]->SetMainTexture(order[i]);
        const RgbaImage image = DrawFrame();
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const std::vector<int> levels = scan(image, lefts[i]);
            const bool rippled = order[i] == MainTexture::Ripples;
            EXPECT_EQ(Spread(levels) > 60, rippled) << "quad " << i << ": " << Spread(levels);
            // A quad that was not drawn at all would have no spread either and pass as plain, so
            // its brightest sample must also be bright.
            EXPECT_GT(*std::max_element(levels.begin(), levels.end()), 200) << "quad " << i;
        }
    }
}

// A round shape a few pixels across is drawn with its low-detail stand-in and still lights the
// same pixels as the full mesh, to within its outline; a large one keeps the full mesh, and a
// box has nothing coarser. Flat white on black, so only the outline can differ.
TEST_F(GlRendererTest, SmallRoundShapesDrawCoarseWithTheSameOutline) {
    struct Case {
        const char* name;
        MeshKind kind;
        Vector3 position;
        Vector3 scale;
        bool lowDetail;
    };
    // What counts is the size on screen, not the distance alone: the same limb goes coarse at 60 m
    // but keeps its full mesh at 30 m, where it looks twice as large.
    const Case cases[] = {
        {"far sphere", MeshKind::Sphere, {0.0f, 0.0f, 120.0f}, Vector3(1.0f), true},
        {"far limb", MeshKind::Capsule, {1.0f, -2.0f, 60.0f}, {0.3f, 0.5f, 0.3f}, true},
        {"far post", MeshKind::Cylinder, {-2.0f, 1.0f, 130.0f}, Vector3(1.0f), true},
        {"near capsule", MeshKind::Capsule, {0.0f, 0.0f, 8.0f}, Vector3(1.0f), false},
        {"limb at 30 m", MeshKind::Capsule, {0.0f, 0.0f, 30.0f}, {0.3f, 0.5f, 0.3f}, false},
        {"far box", MeshKind::Box, {0.0f, 0.0f, 120.0f}, Vector3(1.0f), false},
    };
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    // Turns an image into one flag per pixel, row by row, so two frames can be compared index by
    // index. The cut at 127 splits blended edge pixels at half brightness.
    const auto lit = [](const RgbaImage& image) {
        std::vector<bool> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) pixels.push_back(image.At(x, y).r > 127);
        }
        return pixels;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer* shape = AddBox(c.position, 1.0f, Color::Black());
        shape->GetTransform().SetLocalScale(c.scale);
        shape->SetKind(c.kind);
        shape->SetEmissionColor(Color::White());
        const std::shared_ptr<const Mesh> primitive = Mesh::Primitive(c.kind);
        FrameBuilder builder;
        const RenderFrame& frame = builder.Build(kWidth, kHeight);
        // Batches without instances are skipped. The case's shape is the only one in the scene, so
        // the first filled batch is the one that draws it.
        const auto shown =
            std::find_if(frame.batches.begin(), frame.batches.end(),
                         [](const DrawBatch& batch) { return !batch.instances.empty(); });
        ASSERT_NE(shown, frame.batches.end());
        // Compares mesh identity, not geometry: a batch at full detail points to the very mesh
        // Mesh::Primitive returned.
        const bool coarse = shown->mesh != primitive;
        EXPECT_EQ(coarse, c.lowDetail);
        if (coarse) {
            EXPECT_EQ(shown->mesh, primitive->LowDetail());
            EXPECT_LE(shown->mesh->TriangleCount(), primitive->TriangleCount() / 2);
        }
        const std::vector<bool> drawn = lit(DrawFrame());
        // The same shape as a mesh of its own, which has no stand-in.
        shape->SetMesh(std::make_shared<const Mesh>(PrimitiveMesh::Build(c.kind)));
        const std::vector<bool> full = lit(DrawFrame());
        int area = 0;
        int differing = 0;
        for (std::size_t i = 0; i < full.size(); ++i) {
            area += full[i] ? 1 : 0;
            differing += full[i] != drawn[i] ? 1 : 0;
        }
        // Guards the comparison below: two empty images would agree perfectly.
        EXPECT_GT(area, 8) << "the shape shows";
        // A pixel here and there along the outline of a shape about sqrt(area) across; a
        // stand-in too coarse for its size flips a whole side's worth.
        EXPECT_LE(differing, std::max(2, static_cast<int>(0.5f * std::sqrt(area))))
            << differing << " of " << area;
        // The next case expects only its own shape in the frame, so this one is taken out of the
        // scene before the loop goes on.
        shape->GetGameObject().SetActive(false);
        Object::Destroy(&shape->GetGameObject());
    }
}

}  // namespace
}  // namespace dv
