// The loading screens of the repository's content (the boot splash, the menu's way into the
// level, the level's way back to the menu) on the real engine loop, read after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/Loading.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/GamePlayManager.h"
#include "tests/frontend/MenuFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

// What one loading screen showed after each frame, and once more in the frame its scene was
// left (after the frame's last step, before the screen went).
class LoadingWatch : public EngineSystem {
public:
    struct Reading {
        std::string percentage;
        float fill = 0.0f;
        bool adShown = false;
    };

    void Watch(QX::Loading& screen) { loading = &screen; }
    void Read() {
        if (!loading) return;
        Reading reading;
        if (loading->Percentage) reading.percentage = loading->Percentage->text;
        if (loading->Progress) reading.fill = loading->Progress->FillAmount();
        reading.adShown = loading->InterstetialAd && loading->InterstetialAd->ActiveSelf();
        readings.push_back(reading);
    }
    void OnPhase(FramePhase) override {}
    void OnSceneUnloading(Scene&) override { Read(); }

    Ref<QX::Loading> loading;
    std::vector<Reading> readings;
};

// "07%", "45%", "100%": two or three digits and a percent sign, never a fraction.
bool IsWholePercent(const std::string& text) {
    if (text.size() < 3 || text.size() > 4 || text.back() != '%') return false;
    return std::all_of(text.begin(), text.end() - 1,
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

class LoadingTest : public MenuFixture {
protected:
    LoadingWatch& watch = engine.AddSystem<LoadingWatch>();

    // Runs frames, reading SCREEN after each, until the active scene is NAME or SECONDS of
    // frames have passed. Frames under a full-screen advert, which holds the screen, are
    // counted in advertFrames instead.
    void ReadUntilScene(const char* path, std::string_view name, float seconds) {
        watch.Watch(*At(path)->GetComponent<QX::Loading>());
        advertFrames = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            engine.Tick();
            if (engine.Scenes().Active().Name() == name) return;
            if (AdvertShowing()) {
                ++advertFrames;
            } else {
                watch.Read();
            }
        }
    }
    int advertFrames = 0;
    static bool MusicPlaying() {
        const GameObject* track = Named("MenuMusic");
        return track != nullptr && track->ActiveSelf();
    }
};

TEST_F(LoadingTest, TheBarMovesByTheFormulaAndLandsOnTheLoadPlusATenth) {
    QX::Loading loading;
    struct Case {
        float fill, progress, frameTime, next;
    };
    const Case cases[] = {
        // Far behind: a little over 0.3 of the bar per second.
        {0.0f, 0.9f, 1.0f / 60.0f, 1.0f * (0.005f / 0.9f)},
        {0.5f, 0.45f, 1.0f / 60.0f, 0.5f + 0.05f * 0.1f},
        // Within one step of the load: straight onto progress + 0.1.
        {0.896f, 0.9f, 1.0f / 60.0f, 1.0f},
        {0.9f, 0.9f, 1.0f / 60.0f, 1.0f},
        {0.2f, 0.45f, 1.0f, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        EXPECT_NEAR(loading.NextFill(c.fill, c.progress, c.frameTime), c.next, 1e-5f);
    }
    const std::pair<float, const char*> shown[] = {{0.0f, "00%"},    {0.07f, "07%"},
                                                   {0.454f, "45%"},  {0.994f, "99%"},
                                                   {0.995f, "100%"}, {1.0f, "100%"}};
    for (const auto& [fill, text] : shown) EXPECT_EQ(QX::Loading::PercentText(fill), text);
}

struct WayCase {
    const char* name;
    const char* screen;  // the loading screen's path in the scene that is left
    const char* to;
    bool fromMenu;             // the menu's play button, else the level's home button
    int minFrames, maxFrames;  // frames from the screen's start to the switch
};

TEST_F(LoadingTest, EachWayFillsTheBarShowsTheAdvertOnceAndStartsTheSceneNearlyFull) {
    // 0.1 s at "00"; then the bar lands on the load's first progress + 0.1 and, behind the
    // load, covers a little over 0.3 of its length per second: about two seconds in all.
    const WayCase ways[] = {
        {"menu to level", "Canvas/LoadingScreen", "GamePlay", true, 115, 145},
        {"level to menu", "Canvas/Loading", "MainMenu", false, 115, 145},
    };
    for (const WayCase& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(BootToMenu());
        QX::SoundController::Instance->PlayMusic(-1);
        const std::int64_t mark = LastEventId();
        watch.readings.clear();
        if (way.fromMenu) {
            ASSERT_TRUE(Press("Canvas/MainScreen/PlayButton"));
        } else {
            ASSERT_TRUE(LoadAt(0));
            QX::GamePlayManager::Instance->OnHomeBtnClick();
        }
        ReadUntilScene(way.screen, way.to, 5.0f);
        ASSERT_EQ(engine.Scenes().Active().Name(), way.to);

        const auto& readings = watch.readings;
        ASSERT_GT(readings.size(), 2u);
        EXPECT_EQ(readings.front().percentage, "00");
        EXPECT_GE(static_cast<int>(readings.size()), way.minFrames);
        EXPECT_LE(static_cast<int>(readings.size()), way.maxFrames);
        std::size_t waited = 0;
        while (waited < readings.size() && readings[waited].percentage == "00") ++waited;
        EXPECT_GE(waited, 5u) << "0.1 s before the load starts";
        int last = 0;
        int adShownAt = -1;
        int firstPastHalf = -1;
        for (std::size_t i = waited; i < readings.size(); ++i) {
            const std::string& text = readings[i].percentage;
            ASSERT_TRUE(IsWholePercent(text)) << "frame " << i << ": " << text;
            const int percent = std::stoi(text);
            EXPECT_GE(percent, last) << "frame " << i;
            last = percent;
            if (firstPastHalf < 0 && readings[i].fill > 0.5f) firstPastHalf = static_cast<int>(i);
            if (adShownAt < 0 && readings[i].adShown) adShownAt = static_cast<int>(i);
        }
        EXPECT_TRUE(readings.back().percentage == "99%" || readings.back().percentage == "100%")
            << readings.back().percentage;
        EXPECT_EQ(readings[readings.size() - 2].fill < 0.99f, true) << "it switched at once";
        EXPECT_EQ(adShownAt, firstPastHalf);
        const std::vector<std::string> asked = SentNames("gameanalytics", mark);
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "ADS_INTER_Loading"), 1)
            << "one interstitial asked for on the way";
        EXPECT_GT(advertFrames, 20) << "and it played, holding the bar";

        // Only the way to the menu starts its music.
        EXPECT_EQ(MusicPlaying(), std::string(way.to) == "MainMenu");
        const std::vector<std::string> sent = SentNames("gameanalytics", mark);
        EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("QX_SCREEN_Loading_") + way.to),
                  sent.end());
    }
}

TEST_F(LoadingTest, TheSplashLoadsTheMenuQuietlyAndQuickly) {
    ASSERT_TRUE(LoadContentScene("Boot"));
    QX::SoundController::Instance->PlayMusic(-1);
    const std::int64_t mark = LastEventId();
    ReadUntilScene("Canvas/Splash", "MainMenu", 3.0f);
    ASSERT_EQ(engine.Scenes().Active().Name(), "MainMenu");
    EXPECT_LT(watch.readings.size(), 60u) << "the menu shows within a second";
    EXPECT_TRUE(watch.readings.back().percentage == "99%" ||
                watch.readings.back().percentage == "100%");
    EXPECT_FALSE(MusicPlaying()) << "the splash leaves the music alone";
    for (const std::string& name : SentNames("gameanalytics", mark)) {
        EXPECT_EQ(name.find("QX_SCREEN_Loading_"), std::string::npos) << name;
    }
}

TEST_F(LoadingTest, ATargetThatIsNoSceneLeavesTheScreenWaiting) {
    ASSERT_TRUE(LoadAt(0));
    QX::Loading& loading = *At("Canvas/Loading")->GetComponent<QX::Loading>();
    LogCapture log;
    loading.SetScreen("Nowhere");
    loading.GetGameObject().SetActive(true);
    Seconds(4.0f);
    EXPECT_EQ(engine.Scenes().Active().Name(), "GamePlay");
    EXPECT_TRUE(loading.GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' cannot be loaded")) << log.All();
    EXPECT_LT(loading.Progress->FillAmount(), 0.99f);
}

}  // namespace
}  // namespace dv::test
