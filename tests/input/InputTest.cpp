/*
 * Drives a real Engine that owns an Input system: tests feed pointer, back, focus and screen-size
 * calls into the instance, tick the engine, then read the static Input queries. Pointer, back and
 * focus events fed between two ticks show up only once the next Tick has run, so the order of
 * feeding, ticking and checking matters in each test. The mouse button and drag tests read through
 * a probe component that samples the queries from inside Update, while the rest query right after
 * the tick. The last test runs an engine without the system and checks the fallback answers.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

// What game code saw of the mouse during one frame's Update.
struct FrameSeen {
    bool down = false;
    bool held = false;
    bool up = false;
    float drag = 0.0f;
};

// Adds one entry per Update, so the last entry belongs to the latest frame. It samples button 0
// only.
class InputProbe : public Behaviour {
public:
    std::vector<FrameSeen> frames;

protected:
    void Update() override {
        // The order must match the fields of FrameSeen. Its first three are all bool, so swapped
        // queries would still compile and the tests would check the wrong answer.
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                          Input::GetMouseButtonUp(0), Input::HorizontalDrag()});
    }
};

class InputTest : public ::testing::Test {
protected:
    // Runs one frame and returns what the probe saw in it.
    FrameSeen Frame() {
        // The tick runs the probe's Update, which adds the entry read below. Without that Update,
        // back() would give an older frame, or be undefined on an empty vector.
        engine.Tick();
        return probe->frames.back();
    }

    // Members are initialised in this order: the system is added to an engine that already exists,
    // and the probe's object is created after both. The reference and the raw pointer own nothing.
    Engine engine;
    Input& input = engine.AddSystem<Input>();
    InputProbe* probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
};

// Only x varies between the button cases, so y is fixed. Id 0 is the pointer that the mouse
// queries follow.
PointerEvent Down(float x, int id = 0) {
    return {PointerEvent::Kind::Down, {x, 500.0f}, id};
}
PointerEvent Up(float x, int id = 0) {
    return {PointerEvent::Kind::Up, {x, 500.0f}, id};
}

// Turns an event held as data into the matching Input call, which lets the button cases below be
// plain tables.
void Feed(Input& input, const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            input.PointerDown(event.position, event.pointerId);
            break;
        case PointerEvent::Kind::Move:
            input.PointerMove(event.position, event.pointerId);
            break;
        case PointerEvent::Kind::Up:
            input.PointerUp(event.position, event.pointerId);
            break;
    }
}

// The events fed before one tick and the three answers expected in that frame. An empty list
// stands for a frame without input.
struct ButtonStep {
    std::vector<PointerEvent> events;
    bool down;
    bool held;
    bool up;
};

// The name becomes the suffix of the generated test name, so it must be unique and made of
// characters that GoogleTest accepts there.
struct ButtonCase {
    const char* name;
    std::vector<ButtonStep> steps;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name instead
// of dumping its bytes.
void PrintTo(const ButtonCase& buttonCase, std::ostream* out) {
    *out << buttonCase.name;
}

class MouseButtonTest : public InputTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtonTest, DownHeldAndUpFollowTheEventsFrameByFrame) {
    int frame = 0;
    // One engine lives through all steps of a case, so a press in one step is still held in the
    // next. The steps can't be reordered or run alone.
    for (const ButtonStep& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "frame " << ++frame);
        for (const PointerEvent& event : step.events) Feed(input, event);
        const FrameSeen seen = Frame();
        EXPECT_EQ(seen.down, step.down);
        EXPECT_EQ(seen.held, step.held);
        EXPECT_EQ(seen.up, step.up);
    }
}

// Down and up tell whether such a change happened during the frame, while held is the state after
// its last event. So Down then Up in one frame gives down and up without held, and Up then Down
// while held gives all three. An event that changes nothing, such as a second Down or an Up
// without a press, raises neither flag.
INSTANTIATE_TEST_SUITE_P(
    Frames, MouseButtonTest,
    ::testing::Values(
        ButtonCase{"PressHoldRelease",
                   {{{Down(100)}, true, true, false},
                    {{}, false, true, false},
                    {{}, false, true, false},
                    {{Up(100)}, false, false, true},
                    {{}, false, false, false}}},
        ButtonCase{"PressAndReleaseInOneFrame",
                   {{{Down(100), Up(100)}, true, false, true}, {{}, false, false, false}}},
        ButtonCase{"ReleaseAndPressAgainInOneFrame",
                   {{{Down(100)}, true, true, false},
                    {{Up(100), Down(200)}, true, true, true},
                    {{}, false, true, false}}},
        ButtonCase{"ReleaseWithoutPressIsIgnored", {{{Up(100)}, false, false, false}}},
        ButtonCase{"SecondPressWhileHeldIsNotANewPress",
                   {{{Down(100)}, true, true, false}, {{Down(120)}, false, true, false}}},
        ButtonCase{"OtherPointersAreNotTheMouse",
                   {{{Down(100, 2)}, false, false, false}, {{Up(100, 2)}, false, false, false}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(InputTest, EventsFedBetweenFramesWaitForTheNextFrame) {
    engine.Tick();
    input.PointerDown({10.0f, 10.0f});
    // The press is already fed, but the queries still answer for the tick before it.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    engine.Tick();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A pointer press counts as button 0 and no other.
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

// The drag is the sum of the x changes made during the frame while the button is held at its end.
// Movement in y is ignored.
TEST_F(InputTest, HorizontalDragIsThisFramesMovementWhileHeld) {
    input.PointerMove({40.0f, 500.0f});
    EXPECT_FLOAT_EQ(Frame().drag, 0.0f) << "hovering is not dragging";

    // Measured from where the press landed, not from where the mouse hovered before.
    input.PointerDown({100.0f, 500.0f});
    // From the press at 100 to 110 gives 10. Measured from the hover at 40 it would have been 70.
    input.PointerMove({110.0f, 520.0f});
    EXPECT_FLOAT_EQ(Frame().drag, 10.0f);

    input.PointerMove({140.0f, 500.0f});
    EXPECT_FLOAT_EQ(Frame().drag, 30.0f);

    // From 140 to 120 and on to 90 is -20 - 30 = -50.
    input.PointerMove({120.0f, 500.0f});
    input.PointerMove({90.0f, 480.0f});
    EXPECT_FLOAT_EQ(Frame().drag, -50.0f) << "every move of the frame adds up";

    EXPECT_FLOAT_EQ(Frame().drag, 0.0f) << "held still";

    // The move from 90 to 150 happened while held, yet the release in the same frame brings the
    // whole drag to 0.
    input.PointerMove({150.0f, 500.0f});
    input.PointerUp({160.0f, 500.0f});
    EXPECT_FLOAT_EQ(Frame().drag, 0.0f) << "released";
    input.PointerMove({200.0f, 500.0f});
    EXPECT_FLOAT_EQ(Frame().drag, 0.0f);
}

TEST_F(InputTest, MousePositionIsPointerZerosLastPosition) {
    EXPECT_EQ(Input::MousePosition(), Vector2(0.0f));
    input.PointerMove({40.0f, 60.0f});
    engine.Tick();
    EXPECT_EQ(Input::MousePosition(), Vector2(40.0f, 60.0f));
    // Another finger's press leaves the mouse position alone.
    input.PointerDown({300.0f, 900.0f}, 4);
    engine.Tick();
    EXPECT_EQ(Input::MousePosition(), Vector2(40.0f, 60.0f));
    input.PointerDown({70.0f, 80.0f});
    // Presses and releases carry a position too, and the last event of the frame wins.
    input.PointerUp({75.0f, 85.0f});
    engine.Tick();
    EXPECT_EQ(Input::MousePosition(), Vector2(75.0f, 85.0f));
}

// Each finger's id, phase and movement on one frame, in touch order.
std::vector<Touch> TouchesNow() {
    std::vector<Touch> touches;
    for (int i = 0; i < Input::TouchCount(); ++i) touches.push_back(Input::GetTouch(i));
    return touches;
}

TEST_F(InputTest, TouchesKeepTheirIdsAndPhasesInPressOrder) {
    input.PointerMove({10.0f, 10.0f});  // the mouse hovered first, but touches only when down
    input.PointerDown({500.0f, 500.0f}, 3);
    engine.Tick();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The lower id does not move this finger forward: finger 3 was pressed first and keeps index
    // 0.
    input.PointerDown({100.0f, 100.0f}, 0);
    // The movement is the new position less the old one: (520 - 500, 490 - 500) = (20, -10).
    input.PointerMove({520.0f, 490.0f}, 3);
    engine.Tick();
    std::vector<Touch> touches = TouchesNow();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 3);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].deltaPosition, Vector2(20.0f, -10.0f));
    EXPECT_EQ(touches[0].position, Vector2(520.0f, 490.0f));
    EXPECT_EQ(touches[1].fingerId, 0);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);

    // A lifted finger stays listed for one more frame as Ended, then leaves the list. Finger 3 got
    // no event, so it is Stationary with no movement.
    input.PointerUp({100.0f, 100.0f}, 0);
    engine.Tick();
    touches = TouchesNow();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[0].deltaPosition, Vector2(0.0f));
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);

    engine.Tick();
    touches = TouchesNow();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 3);
}

// A touch has a single phase per frame, so the end of a quick tap is held back for one tick:
// Began, Ended, gone. The mouse button differs, as it reports down and up in the same frame.
TEST_F(InputTest, ATapWithinOneFrameBeginsThenEndsOnTheNextFrame) {
    input.PointerDown({200.0f, 300.0f}, 5);
    input.PointerUp({200.0f, 300.0f}, 5);
    engine.Tick();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.Tick();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    engine.Tick();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ABadTouchIndexLogsAndGivesAnEndedTouch) {
    test::LogCapture log;
    input.PointerDown({200.0f, 300.0f}, 1);
    engine.Tick();
    // One finger is down, so index 1 is the first one past the end.
    const Touch missing = Input::GetTouch(1);
    EXPECT_EQ(missing.phase, TouchPhase::Ended);
    EXPECT_TRUE(log.Contains("GetTouch(1) is out of range"));
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Ended);
}

// Each row pairs a signal with its own query and the other signal's query. The second tick of a
// round clears the signal, so the next round starts with neither raised.
TEST_F(InputTest, BackPressAndFocusLossAreEachSeenOnTheNextFrameOnly) {
    struct Signal {
        const char* name;
        void (*feed)(Input&);
        bool (*seen)();
        bool (*other)();
    };
    const Signal signals[] = {
        {"back", [](Input& in) { in.PressBack(); }, &Input::BackPressed, &Input::FocusLost},
        {"focus loss", [](Input& in) { in.LoseFocus(); }, &Input::FocusLost, &Input::BackPressed},
    };
    for (const Signal& signal : signals) {
        SCOPED_TRACE(signal.name);
        signal.feed(input);
        EXPECT_FALSE(signal.seen());
        engine.Tick();
        EXPECT_TRUE(signal.seen());
        EXPECT_FALSE(signal.other()) << "one signal does not raise the other";
        engine.Tick();
        EXPECT_FALSE(signal.seen());
    }
}

TEST_F(InputTest, ScreenSizeRefusesNonPositiveSizes) {
    EXPECT_EQ(Input::ScreenSize(), Vector2(1080.0f, 1920.0f));
    // Unlike the pointer events, a new size is visible at once, without a tick.
    input.SetScreenSize(720, 1280);
    EXPECT_EQ(Input::ScreenSize(), Vector2(720.0f, 1280.0f));
    test::LogCapture log;
    input.SetScreenSize(0, 1280);
    EXPECT_EQ(Input::ScreenSize(), Vector2(720.0f, 1280.0f));
    EXPECT_TRUE(log.Contains("screen size 0x1280 refused"));
}

TEST_F(InputTest, NonFiniteEventsAreDropped) {
    test::LogCapture log;
    // One non-finite coordinate is enough to drop the whole event, even though y is an ordinary
    // number.
    input.PointerDown({std::nanf(""), 10.0f});
    engine.Tick();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(log.Contains("non-finite"));
}

// A plain TEST, because the InputTest fixture would add the very system that must be absent. The
// screen size falls back to the same 1080 by 1920 that a new Input reports, not to zero.
TEST(InputAbsentTest, QueriesAnswerNothingWithoutAnInputSystem) {
    Engine engine;
    engine.Tick();
    EXPECT_FALSE(Input::Exists());
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(Input::FocusLost());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::HorizontalDrag(), 0.0f);
    EXPECT_EQ(Input::MousePosition(), Vector2(0.0f));
    EXPECT_EQ(Input::ScreenSize(), Vector2(1080.0f, 1920.0f));
}

}  // namespace
}  // namespace dv
