/*
 * Renders the local adverts and the toast into a picture and checks them by counting or sampling
 * pixels. SetUp builds a scene with nothing but a green camera background and the UI overlay, so a
 * green pixel means that the game shows through. Each test brings its advert or toast on screen,
 * calls Take, then asks Count for the matching pixels in a box or Near for a single point. Counts
 * are compared with loose bounds, because the exact shape of the text is not fixed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiOverlay.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalMobileAdsSdk.h"
#include "platform/ads/LocalMobileBannerView.h"
#include "platform/toast/LocalToast.h"
#include "tests/platform/AdNetworkFixture.h"
#include "tests/support/ScreenPicture.h"
#include "tests/support/TempDir.h"

namespace dv::platform {
namespace {

using Texel = RgbaImage::Texel;

// The local adverts drawn over a plain green game view through the game's screenshot path at
// 540 x 960 (half the canvas). With DV_PICTURE_DIR set the pictures are kept there.
class LocalAdPictureTest : public test::AdNetworkFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        RenderSettings::ResetActive();
        if (GlContext::CreateOffscreen(16, 16) == nullptr) {
            // Skipping in SetUp also skips the test body, so machines without such a context
            // report no failure.
            GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
        }
        input.SetScreenSize(kWidth, kHeight);
        auto& render = engine.AddSystem<RenderSystem>(nullptr, kWidth, kHeight);
        ASSERT_TRUE(UiOverlay::Attach(render));
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.1f, 0.6f, 0.2f, 1.0f};
    }
    void TearDown() override { RenderSettings::ResetActive(); }

    bool Take(const std::string& name) {
        return picture.Take(engine, folder.Path() / (name + ".png"), kWidth, kHeight);
    }
    // Pixels inside the box LEFT..RIGHT x BOTTOM..TOP that MATCH accepts.
    int Count(int left, int bottom, int right, int top,
              const std::function<bool(const Texel&)>& match) const {
        int count = 0;
        // Rows count upwards from the bottom of the picture, and RIGHT and TOP are not part of the
        // box.
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) count += match(picture.At(x, y)) ? 1 : 0;
        }
        return count;
    }
    static bool Near(const Texel& texel, int r, int g, int b) {
        // Six steps per channel leave room for rounding and blending in the renderer.
        return std::abs(texel.r - r) <= 6 && std::abs(texel.g - g) <= 6 &&
               std::abs(texel.b - b) <= 6;
    }
    static bool Light(const Texel& texel) {
        return texel.r > 200 && texel.g > 200 && texel.b > 200;
    }
    // The camera's background in bytes: 0.1, 0.6 and 0.2 times 255 are about 26, 153 and 51.
    static bool Green(const Texel& texel) { return Near(texel, 26, 153, 51); }

    test::TempDir folder;
    test::ScreenPicture picture;
};

TEST_F(LocalAdPictureTest, TheFullScreenAdvertCoversTheGameAndShowsItsCloseButtonAtTheEnd) {
    LocalMediationSdk sdk(Options("mediation"));
    sdk.LoadInterstitial("unit");
    RunSeconds(1.0);
    sdk.ShowInterstitial("unit");
    RunSeconds(2.0);
    ASSERT_TRUE(Take("advert-playing"));
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Green), 0) << "nothing of the game shows";
    EXPECT_TRUE(Near(picture.At(10, 480), 18, 20, 28)) << "the backdrop";
    EXPECT_TRUE(Near(picture.At(150, 350), 51, 82, 133)) << "the creative";
    EXPECT_GT(Count(60, 765, 480, 830, Light), 400) << "the title 'Advertisement'";
    EXPECT_GT(Count(100, 440, 440, 520, Light), 300) << "the countdown";
    EXPECT_EQ(Count(440, 860, 520, 930, Light), 0) << "no close button yet";

    // Together with the 2 s above the advert has now run for 5 s, when its close button appears.
    RunSeconds(3.0);
    ASSERT_TRUE(Take("advert-ended"));
    EXPECT_GT(Count(460, 875, 496, 910, Light), 600) << "the close button, top right";
}

TEST_F(LocalAdPictureTest, ABannerIsACreamStripAtItsPlaceOverTheGame) {
    LocalMobileAdsSdk sdk(Options("mobile"));
    auto view = sdk.CreateBanner("unit", MobileAdSize::Banner(), MobileAdPosition::Bottom);
    view->Load();
    RunSeconds(1.1);
    ASSERT_TRUE(Take("banner-bottom"));
    // 360 x 56 canvas units: 180 x 28 pixels at the bottom centre.
    auto cream = [](const Texel& texel) { return Near(texel, 245, 237, 204); };
    // The strip has 180 x 28 = 5040 pixels. More than half must be cream, but not all, since the
    // text covers some.
    EXPECT_GT(Count(180, 0, 360, 28, cream), 180 * 28 / 2);
    EXPECT_LT(Count(180, 0, 360, 28, cream), 180 * 28) << "its text is drawn on it";
    // The strip spans x 180 to 360. The boxes beside it stop two pixels short of its edges, so a
    // blended edge does not count.
    EXPECT_EQ(Count(0, 0, 178, 60, cream), 0);
    EXPECT_EQ(Count(362, 0, kWidth, 60, cream), 0);
    EXPECT_TRUE(Green(picture.At(270, 40))) << "the game above it";
}

TEST_F(LocalAdPictureTest, AToastIsADarkBoxWithItsTextNearTheBottom) {
    LocalToast toast;
    toast.Show("Reward is not Loaded yet");
    engine.Tick();
    ASSERT_TRUE(Take("toast"));
    // 900 x 120 canvas units, 260 above the bottom: 450 x 60 pixels from y 130.
    auto dark = [](const Texel& texel) { return texel.r < 60 && texel.g < 90 && texel.b < 60; };
    // The box spans x 45 to 495 and y 130 to 190. The counted area lies a little inside it, 440 x
    // 56 = 24640 pixels, of which more than 12600 must be dark.
    EXPECT_GT(Count(50, 132, 490, 188, dark), 450 * 56 / 2) << "the box";
    EXPECT_GT(Count(50, 132, 490, 188, Light), 300) << "its text";
    EXPECT_TRUE(Green(picture.At(270, 100))) << "the game under it";
    // Left of the box, which starts at x 45, but at its height.
    EXPECT_TRUE(Green(picture.At(20, 160)));
}

}  // namespace
}  // namespace dv::platform
