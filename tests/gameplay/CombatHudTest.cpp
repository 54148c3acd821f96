/*
 * Plays the combat HUD without a real fight: the tests call its shot, hurt and zoom entry points
 * directly, let frames or seconds pass, and read back the texts, pictures and active flags a
 * player would see. Reloading is followed frame by frame through TraceReload. The fader and the
 * self-hiding picture are added to the same level as extra objects. Time scale and the zoom
 * handlers are static, so they outlive a level and are put back after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/gameplay/InputUIHandler.h"
#include "game/gameplay/OffImage.h"
#include "game/gameplay/ScreenFader.h"
#include "tests/gameplay/FlowLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;
using QX::InputUIHandler;

class CombatHudTest : public FlowLevel {
protected:
    // A time scale left at 0 would stall the next test, and the zoom handlers hold references to
    // locals of the test that added them.
    ~CombatHudTest() override {
        Time::SetTimeScale(1.0f);
        InputUIHandler::clickZoom.clear();
    }

    // Loads the level of row ROW with a short click on the reload overlay.
    bool LoadHud(int row = 0, const json& extra = {}) {
        if (!LoadFlowLevel(row, 0, extra)) return false;
        // The clip has to be short: TraceReload counts changes from silent to playing, so a clip
        // still sounding when the next one starts would hide that click.
        AudioSystem::Find()->Clips().Add(
            ClipSynth::Tone("ReloadClick", {{}, 880.0f, 0.03f, 0.5f, {}}));
        Click().SetClipName("ReloadClick");
        return true;
    }
    static InputUIHandler& Hud() { return *On<InputUIHandler>("HUD"); }
    static Image& Bar() { return *On<Image>("ReloadBar"); }
    static AudioSource& Click() { return *On<AudioSource>("Reload"); }
    // Runs no frames, so all the shots fall into the same moment.
    static void Shoot(int times) {
        for (int i = 0; i < times; ++i) Hud().playerShot();
    }
};

// What the reload shows frame by frame, from the frame after the emptying shot.
struct ReloadTrace {
    int firstStepFrame = 0;  // the frame in which the bar first moved
    int steps = 0;           // frames in which the bar went down
    int clicks = 0;          // clicks started
    int framesUntilRefill = 0;
};

// Runs FRAME until the magazine is refilled, comparing the bar and the click with their state one
// frame earlier. The caller passes the frame step in because this function stands outside the
// fixture.
ReloadTrace TraceReload(const std::function<void()>& frame, Image& bar, AudioSource& click,
                        const InputUIHandler& hud) {
    ReloadTrace trace;
    float fill = bar.FillAmount();
    bool wasPlaying = click.IsPlaying();
    // The count can be below zero after a shot during a reload, hence <= 0. The limit of 600
    // frames turns a reload that never ends into a failed check instead of a hang.
    while (hud.bulletCount <= 0 && trace.framesUntilRefill < 600) {
        frame();
        ++trace.framesUntilRefill;
        // The step is counted only when the bar fell, and the frame is noted only when that count
        // becomes 1.
        if (bar.FillAmount() < fill && ++trace.steps == 1) {
            trace.firstStepFrame = trace.framesUntilRefill;
        }
        fill = bar.FillAmount();
        if (click.IsPlaying() && !wasPlaying) ++trace.clicks;
        wasPlaying = click.IsPlaying();
    }
    return trace;
}

TEST_F(CombatHudTest, EmptyMagazineReloadsIn84StepsWithFourClicks) {
    ASSERT_TRUE(LoadHud());
    std::vector<std::string> counter;
    for (int i = 0; i < 5; ++i) {
        Shoot(1);
        counter.push_back(TextOf("Magazine"));
    }
    EXPECT_EQ(counter, (std::vector<std::string>{"x4", "x3", "x2", "x1", "x0"}));
    EXPECT_TRUE(IsActive("Reload"));
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 1.0f);

    // With the first step in frame 30 and at most one counted per frame, 84 steps put the refill
    // at frame 113 or later.
    const ReloadTrace trace = TraceReload([this] { Frames(1); }, Bar(), Click(), Hud());
    EXPECT_EQ(trace.firstStepFrame, 30) << "the bar moves once half a second has passed";
    EXPECT_EQ(trace.steps, 84);
    EXPECT_EQ(trace.clicks, 4) << "at 0.8, 0.6, 0.4 and 0.2";
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 0.0f);
    EXPECT_EQ(Hud().bulletCount, 5);
    EXPECT_EQ(TextOf("Magazine"), "x5");
    EXPECT_FALSE(IsActive("Reload"));
}

TEST_F(CombatHudTest, ShotDuringAReloadRestartsTheBarAndStillRefills) {
    ASSERT_TRUE(LoadHud());
    Shoot(5);
    // Long enough to get past the half-second wait and well into the steps, so the jump back to a
    // full bar can be seen.
    Seconds(1.0f);
    ASSERT_LT(Bar().FillAmount(), 0.8f);
    Shoot(1);
    // The extra shot takes the count from 0 to -1. The refill must set it to 5: adding 5 would
    // show x4.
    EXPECT_EQ(TextOf("Magazine"), "x-1");
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 1.0f);
    Seconds(3.0f);
    EXPECT_EQ(TextOf("Magazine"), "x5");
    EXPECT_FALSE(IsActive("Reload"));
}

TEST_F(CombatHudTest, ReloadStallsWhileGameTimeStands) {
    ASSERT_TRUE(LoadHud());
    Shoot(5);
    // Stopped after the magazine is empty, so the reload has begun but its opening wait never
    // passes.
    Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 1.0f);
    EXPECT_EQ(TextOf("Magazine"), "x0");
}

TEST_F(CombatHudTest, WarningShowsFromTheSecondLevelRowOn) {
    // Rows count from 0, so 0 and 1 are the two sides of the boundary. Each row loads the level
    // anew, which starts with the warning hidden.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {9, true}};
    for (const auto& [row, shown] : cases) {
        SCOPED_TRACE("row " + std::to_string(row));
        ASSERT_TRUE(LoadHud(row));
        EXPECT_FALSE(IsActive("Spotted"));
        Shoot(5);
        EXPECT_EQ(IsActive("Spotted"), shown);
    }
}

TEST_F(CombatHudTest, HurtFlashShowsTheHealthBarAndFadesOutOverThreeSeconds) {
    ASSERT_TRUE(LoadHud());
    Hud().PlayerHurtImageIsActive();
    EXPECT_TRUE(IsActive("HealthFrame"));
    ASSERT_TRUE(IsActive("Hurt"));
    EXPECT_FLOAT_EQ(On<Image>("Hurt")->Alpha(), 1.0f);
    Seconds(1.5f);
    const float halfway = On<Image>("Hurt")->Alpha();
    // Only strictly between the ends, which leaves the curve of the fade free.
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_TRUE(IsActive("Hurt"));
    // 1.5 + 1.6 = 3.1 s, just past the end of the fade. The health bar stays on after it.
    Seconds(1.6f);
    EXPECT_FALSE(IsActive("Hurt"));
    EXPECT_TRUE(IsActive("HealthFrame"));
}

TEST_F(CombatHudTest, ZoomControlRunsEveryRegisteredHandler) {
    ASSERT_TRUE(LoadHud());
    // The call succeeds because the method is found, whether or not a handler is registered.
    ASSERT_TRUE(Hud().CallMethod("OnClickZoomButton")) << "nothing registered: nothing happens";
    int first = 0;
    int second = 0;
    InputUIHandler::clickZoom.push_back([&first] { ++first; });
    InputUIHandler::clickZoom.push_back([&second] { ++second; });
    Hud().CallMethod("OnClickZoomButton");
    Hud().CallMethod("OnClickZoomButton");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

// The test calls OnAction by name, in place of the event in the middle of the fade.
TEST_F(CombatHudTest, FaderRunsOnlyTheLatestCallbackAndOnlyAtItsMiddleEvent) {
    const json faders = json::array(
        {json::object({{"name", "Fader1"},
                       {"components", json::array({json::object({{"type", "ScreenFader"}})})}}),
         json::object({{"name", "Fader2"},
                       {"components", json::array({json::object({{"type", "ScreenFader"}})})}})});
    ASSERT_TRUE(LoadHud(0, faders));
    ASSERT_TRUE(QX::ScreenFader::Instance == On<QX::ScreenFader>("Fader2")) << "the last to wake";
    QX::ScreenFader& fader = *QX::ScreenFader::Instance;
    std::vector<std::string> ran;
    fader.Fade([&ran] { ran.push_back("first"); });
    fader.Fade([&ran] { ran.push_back("second"); });
    Seconds(1.0f);
    EXPECT_TRUE(ran.empty()) << "no middle event, no callback";
    ASSERT_TRUE(fader.CallMethod("OnAction"));
    // The second event must find nothing to run: the callback is used up by the first, so "second"
    // is listed once.
    fader.CallMethod("OnAction");
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// On one clock: shown at 0, off at 1.0, shown again at 1.2. At 1.65 it is still up, and at 1.75 it
// is gone, because the timer from 0 ran out at 1.7. Switching the picture off did not cancel that
// timer; the second activation's own 1.7 s would have lasted until 2.9.
TEST_F(CombatHudTest, PictureHidesOnePointSevenGameSecondsAfterEachActivation) {
    const json tip = json::array(
        {json::object({{"name", "Tip"},
                       {"active", false},
                       {"components", json::array({json::object({{"type", "OffImage"}})})}})});
    ASSERT_TRUE(LoadHud(0, tip));
    GameObject& picture = *Named("Tip");
    picture.SetActive(true);
    Seconds(1.0f);
    picture.SetActive(false);
    Seconds(0.2f);
    picture.SetActive(true);
    Seconds(0.45f);
    EXPECT_TRUE(picture.ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(picture.ActiveSelf()) << "hidden by the first activation's timer";
    picture.SetActive(true);
    // At scale 0 the next three seconds add no game time, so no timer can run out.
    Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_TRUE(picture.ActiveSelf()) << "game time stands";
}

}  // namespace
}  // namespace dv::test
