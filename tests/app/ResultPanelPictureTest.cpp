// Pictures of the panels after a won level: the win panel with its reward dial, the gun
// progression and the rate-us prompt, drawn offscreen over the repository's level scene.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/ui/ColorCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/PanelManager.h"
#include "tests/app/LevelPicture.h"

namespace dv::test {
namespace {

class ResultPanelPicture : public LevelPicture {
protected:
    bool LoadAndWin(int index) {
        if (!LoadAt(index)) return false;
        QX::PanelManager::instance->WinFunctions();
        Seconds(0.6f);
        return Shown("WinPanel");
    }
    // The screen rectangle of the canvas part at PATH.
    static Rect ScreenRectOf(std::string_view path) {
        return CanvasPart(path)->GetComponent<RectTransform>()->ScreenRect();
    }
    static Color ColorOf(std::string_view path) {
        return CanvasPart(path)->GetComponent<Image>()->GetColor();
    }
    Texel AtPoint(Vector2 point) const {
        return At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

TEST_F(ResultPanelPicture, TheWinPanelShowsTheNeedleOverTheBandsOfItsDial) {
    ASSERT_TRUE(LoadAndWin(3));
    Seconds(3.2f);
    // Held at 50 degrees anticlockwise from straight up: over the x2 band on the left.
    CanvasPart("WinPanel")->GetComponent<Animator>()->SetEnabled(false);
    CanvasPart("WinPanel/Dial/Needle")
        ->GetTransform()
        .SetLocalRotation(Rotation::Euler(0.0f, 0.0f, 50.0f));
    ASSERT_TRUE(TakePicture("win-panel"));

    const Rect dial = ScreenRectOf("WinPanel/Dial");
    const Vector2 pivot = dial.Center();
    const float radius = dial.width * 0.5f;
    const auto along = [&](float clockwiseDegrees, float fraction) {
        const float angle = clockwiseDegrees * std::numbers::pi_v<float> / 180.0f;
        return pivot + Vector2(std::sin(angle), std::cos(angle)) * radius * fraction;
    };
    // The needle: white along its way from the hub to the ring.
    for (const float fraction : {0.3f, 0.55f, 0.8f}) {
        SCOPED_TRACE(fraction);
        EXPECT_LE(Distance(AtPoint(along(-50.0f, fraction)), Color::White()), 8);
    }
    EXPECT_GT(Distance(AtPoint(along(50.0f, 0.55f)), Color::White()), 60) << "not on the right";
    // Each band in its colour, in the middle of the ring.
    const struct {
        const char* band;
        float clockwiseDegrees;
    } bands[] = {{"Band2", -75.0f}, {"Band3", 0.0f}, {"Band4", 40.0f}, {"Band5", 80.0f}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.band);
        const Texel texel = AtPoint(along(band.clockwiseDegrees, 0.92f));
        EXPECT_LE(Distance(texel, ColorOf(std::string("WinPanel/Dial/") + band.band)), 10);
    }
    // Nothing of the dial below the needle's pivot.
    EXPECT_LE(Distance(AtPoint(pivot + Vector2(-radius * 0.8f, -radius * 0.08f)),
                       ColorOf("WinPanel/Card")),
              10);
    // Level index 3 won: four markers lit, the fifth slot still dark.
    const Color gold = ColorOf("WinPanel/LevelMarkers/Markers/Marker1");
    EXPECT_LE(
        Distance(AtPoint(ScreenRectOf("WinPanel/LevelMarkers/Markers/Marker1").Center()), gold),
        10);
    EXPECT_GT(
        Distance(AtPoint(ScreenRectOf("WinPanel/LevelMarkers/Markers/Marker5").Center()), gold),
        80);
}

TEST_F(ResultPanelPicture, TheProgressionBarAndTheGunFillTogether) {
    ASSERT_TRUE(LoadAndWin(3));
    Seconds(3.2f);
    Press("WinPanel/NoThanksButton");
    Seconds(6.0f);
    ASSERT_TRUE(TakePicture("progression"));

    // 80 %: the bar green up to four fifths of its width, dark after.
    const Rect bar = ScreenRectOf("ProgressionPanel/Bar/Fill");
    const float middle = bar.Center().y;
    const Color green = ColorOf("ProgressionPanel/Bar/Fill");
    EXPECT_LE(
        Distance(At(static_cast<int>(bar.x + bar.width * 0.75f), static_cast<int>(middle)), green),
        8);
    EXPECT_GT(
        Distance(At(static_cast<int>(bar.x + bar.width * 0.85f), static_cast<int>(middle)), green),
        60);
    // The gun's picture: in its bright colour on the filled part, dark beyond it.
    const Rect gun = ScreenRectOf("ProgressionPanel/Gun/Front");
    const Color bright = ColorOf("ProgressionPanel/Gun/Front");
    const auto brightIn = [&](float from, float to) {
        const Rect part{gun.x + gun.width * from, gun.y, gun.width * (to - from), gun.height};
        return Count(part, [&](int, int, const Texel& t) { return Distance(t, bright) <= 10; });
    };
    EXPECT_GT(brightIn(0.1f, 0.7f), 1000);
    EXPECT_EQ(brightIn(0.82f, 1.0f), 0);
    EXPECT_FALSE(Shown("ProgressionPanel/Flare"));
    EXPECT_TRUE(Shown("ProgressionPanel/ContinueButton"));
}

TEST_F(ResultPanelPicture, AFullBarShowsTheFlareBehindTheGunAndOffersIt) {
    ASSERT_TRUE(LoadAndWin(4));
    Seconds(1.5f);
    Press("WinPanel/RateUsPopUp/NotNowButton");
    Seconds(2.0f);
    Press("WinPanel/NoThanksButton");
    Seconds(4.0f);
    ASSERT_TRUE(TakePicture("progression-full"));

    const Rect flare = ScreenRectOf("ProgressionPanel/Flare");
    const Texel card = AtPoint({flare.x + 4.0f, flare.Max().y - 4.0f});
    const int warm = Count(flare, [&](int, int, const Texel& t) {
        return t.r > card.r + 40 && t.g > card.g + 20 && t.b < t.r;
    });
    EXPECT_GT(warm, static_cast<int>(flare.width * flare.height) / 20) << "the flare's glow";
    const Rect claim = ScreenRectOf("ProgressionPanel/ClaimButton");
    EXPECT_LE(Distance(AtPoint({claim.x + 8.0f, claim.Center().y}),
                       ColorOf("ProgressionPanel/ClaimButton")),
              8);
    EXPECT_FALSE(Shown("ProgressionPanel/ContinueButton"));
}

TEST_F(ResultPanelPicture, TheRateUsPromptShowsFiveEmptyStarsOverTheWinPanel) {
    ASSERT_TRUE(LoadAndWin(4));
    Seconds(1.5f);
    ASSERT_TRUE(TakePicture("rate-us"));

    const Color card = ColorOf("WinPanel/RateUsPopUp/Card");
    for (int star = 1; star <= 5; ++star) {
        SCOPED_TRACE(star);
        const std::string path = "WinPanel/RateUsPopUp/Stars/Star" + std::to_string(star);
        const Rect rect = ScreenRectOf(path);
        // An empty star: the card shows in its middle, its gold rim around.
        EXPECT_LE(Distance(AtPoint(rect.Center()), card), 10);
        const int rim =
            Count(rect, [&](int, int, const Texel& t) { return Distance(t, ColorOf(path)) <= 12; });
        EXPECT_GT(rim, static_cast<int>(rect.width * rect.height) / 8);
    }
}

}  // namespace
}  // namespace dv::test
