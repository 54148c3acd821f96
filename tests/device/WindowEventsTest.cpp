/*
 * Checks how SDL events become engine state. The Push helpers build an event addressed to the test
 * window and queue it; Frame() then has WindowEvents read the queue and ticks the engine, and the
 * tests look at Input, the RenderSystem, the window or the recorded focus changes. Nothing pushed
 * shows before Frame() runs. Positions come out with Y counted from the bottom, so an expected Y
 * is the window's height less the event's.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "tests/device/WindowFixture.h"

namespace dv {
namespace {

// A real engine with Input and a RenderSystem, fed by WindowEvents from events pushed onto
// SDL's queue as the X server would deliver them to the 540 × 960 window.
class WindowEventsTest : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip or a failed ASSERT in the base SetUp returns only from that function, so without
        // this check the lines below would use a null window.
        if (IsSkipped() || HasFatalFailure()) return;
        engine = std::make_unique<Engine>();
        input = &engine->AddSystem<Input>();
        render = &engine->AddSystem<RenderSystem>();
        events = std::make_unique<WindowEvents>(*window);
        events->SetFocusHandler([this](bool focused) { focusChanges.push_back(focused); });
        // The X pointer starts in the middle of the screen, over the window; moved off it, it
        // sends no motion of its own into the test. What the server says about a new window
        // (shown, exposed, focus) is handled before the test pushes anything.
        SDL_WarpMouseGlobal(0, 0);
        // The X server answers in its own time, so one pump could miss late events; ten rounds
        // with pauses give them about 100 ms to arrive.
        for (int i = 0; i < 10; ++i) {
            events->Pump(*engine);
            SDL_Delay(10);
        }
        // Focus reports from the window's opening are dropped, so a test compares only the changes
        // it pushed itself.
        focusChanges.clear();
    }
    // WindowEvents goes first, then the engine; the window they worked with is a base class member
    // and outlives both. The raw input and render pointers must not be used after this.
    void TearDown() override {
        events.reset();
        engine.reset();
    }

    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error. A failed ASSERT leaves only this helper, so the calling test
        // still runs on.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void PushMouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                         Uint32 which = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // The values follow SDL's field order: type, timestamp, window, mouse id, button, state,
        // clicks, padding, x, y. The timestamp of 0 is replaced in Push.
        event.button = {event.type, 0,      window->Id(),
                        which,      button, static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                        1,          0,      x,
                        y};
        Push(event);
    }
    void PushMouseMotion(int x, int y) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.windowID = window->Id();
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }
    // X, Y normalised to the window, from the top-left.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        // All fingers share one touch device, so only the finger id tells them apart.
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = window->Id();
        Push(event);
    }
    void PushKey(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.windowID = window->Id();
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        Push(event);
    }
    void PushWindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.windowID = window->Id();
        event.window.event = static_cast<Uint8>(id);
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }
    // One frame as the windowed run does it: events first, then the engine's frame.
    void Frame() {
        events->Pump(*engine);
        engine->Tick();
    }

    // Owns the two systems that input and render point to.
    std::unique_ptr<Engine> engine;
    Input* input = nullptr;
    RenderSystem* render = nullptr;
    std::unique_ptr<WindowEvents> events;
    std::vector<bool> focusChanges;
};

TEST_F(WindowEventsTest, LeftMouseButtonIsPointerZeroWithYFromTheBottom) {
    PushMouseButton(true, 100, 200);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Y is flipped against the height of 960: 960 - 200 = 760.
    EXPECT_EQ(Input::MousePosition(), Vector2(100.0f, 760.0f));
    // The release carries a new position and no motion event comes before it, so the button event
    // itself has to move the pointer: 960 - 900 = 60.
    PushMouseButton(false, 120, 900);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(120.0f, 60.0f));
}

TEST_F(WindowEventsTest, MotionMovesTheHoveringMouse) {
    PushMouseMotion(10, 20);
    Frame();
    EXPECT_EQ(Input::MousePosition(), Vector2(10.0f, 940.0f));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowEventsTest, OtherButtonsAndTheTouchScreensMouseCopyAreIgnored) {
    // SDL can send a mouse copy of each touch, marked SDL_TOUCH_MOUSEID. Taking it as a left click
    // would count one finger twice.
    const struct {
        Uint8 button;
        Uint32 which;
    } cases[] = {
        {SDL_BUTTON_RIGHT, 0}, {SDL_BUTTON_MIDDLE, 0}, {SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID}};
    for (const auto& c : cases) {
        PushMouseButton(true, 50, 50, c.button, c.which);
        Frame();
        // Only presses are checked: the X server may report the mouse entering the window.
        for (const PointerEvent& event : input->FrameEvents()) {
            EXPECT_NE(event.kind, PointerEvent::Kind::Down) << int(c.button) << " from " << c.which;
        }
        EXPECT_FALSE(Input::GetMouseButton(0));
    }
}

TEST_F(WindowEventsTest, FingersBecomePointersWithTheLowestFreeIds) {
    // SDL's finger ids are arbitrary numbers; 70 and 90 have to come out as 0 and 1, in the order
    // they went down.
    PushFinger(SDL_FINGERDOWN, 70, 0.25f, 0.75f);
    PushFinger(SDL_FINGERDOWN, 90, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.25 × 540 = 135 across, and (1 - 0.75) × 960 = 240 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(135.0f, 240.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(270.0f, 480.0f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The second finger keeps pointer 1 though the first one lifts in the same frame; its Y
    // becomes (1 - 0.25) × 960 = 720.
    PushFinger(SDL_FINGERMOTION, 90, 0.5f, 0.25f);
    PushFinger(SDL_FINGERUP, 70, 0.25f, 0.75f);
    Frame();
    ASSERT_NE(input->FindPointer(1), nullptr);
    EXPECT_EQ(input->FindPointer(1)->position, Vector2(270.0f, 720.0f));
    // A lifted pointer can still be found in the frame of its release, but is no longer held.
    EXPECT_FALSE(input->FindPointer(0)->held);

    // The lifted finger's id is free again for the next one.
    PushFinger(SDL_FINGERDOWN, 110, 0.0f, 0.0f);
    Frame();
    ASSERT_NE(input->FindPointer(0), nullptr);
    EXPECT_TRUE(input->FindPointer(0)->held);
    EXPECT_EQ(input->FindPointer(0)->position, Vector2(0.0f, 960.0f));
}

TEST_F(WindowEventsTest, EscapeIsTheBackButtonForOneFrame) {
    PushKey(SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    // A frame without new events has to clear the press.
    Frame();
    EXPECT_FALSE(Input::BackPressed());
    // A key held down repeats; the back button does not.
    PushKey(SDLK_ESCAPE, 1);
    // Another key goes in with the repeat, so one frame shows that neither counts as back.
    PushKey(SDLK_a);
    Frame();
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(WindowEventsTest, AResizeSetsTheScreenAndRenderSizeAndTheFlip) {
    // Only the event is made up; the real window stays 540 × 960, so the expected size can come
    // only from the event's two data values.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280);
    Frame();
    EXPECT_EQ(Input::ScreenSize(), Vector2(720.0f, 1280.0f));
    EXPECT_EQ(render->TargetWidth(), 720);
    EXPECT_EQ(render->TargetHeight(), 1280);
    // The top-left corner now has to give Y 1280; a flip that still used the old height would give
    // 960.
    PushMouseButton(true, 0, 0);
    PushFinger(SDL_FINGERDOWN, 5, 1.0f, 1.0f);
    Frame();
    EXPECT_EQ(Input::MousePosition(), Vector2(0.0f, 1280.0f));
    // The mouse holds pointer 0, so the finger takes 1.
    ASSERT_NE(input->FindPointer(1), nullptr);
    EXPECT_EQ(input->FindPointer(1)->position, Vector2(720.0f, 0.0f));
}

TEST_F(WindowEventsTest, ARealResizeByTheXServerArrivesAsTheNewSize) {
    SDL_SetWindowSize(window->Native(), 600, 800);
    // The resize is asynchronous, so this pumps for up to 100 rounds of 10 ms and stops once the
    // size arrives. If it never does, the checks below fail instead of the test hanging.
    for (int i = 0; i < 100 && Input::ScreenSize() != Vector2(600.0f, 800.0f); ++i) {
        SDL_Delay(10);
        Frame();
    }
    EXPECT_EQ(Input::ScreenSize(), Vector2(600.0f, 800.0f));
    EXPECT_EQ(window->DrawableSize(), (PixelSize{600, 800}));
    EXPECT_EQ(render->TargetHeight(), 800);
}

TEST_F(WindowEventsTest, ApplyingTheDrawableSizeTellsInputAndRenderer) {
    // Wrong sizes are set first, so the values checked below cannot be left over from SetUp.
    input->SetScreenSize(1, 1);
    render->SetTargetSize(1, 1);
    events->ApplyDrawableSize(*engine);
    EXPECT_EQ(Input::ScreenSize(), Vector2(540.0f, 960.0f));
    EXPECT_EQ(render->TargetWidth(), 540);
    EXPECT_EQ(render->TargetHeight(), 960);
}

TEST_F(WindowEventsTest, FocusChangesReachTheHandlerAndInputOnce) {
    // Losing focus is a change only for a window that has it, so the rest means nothing unless
    // this holds.
    ASSERT_TRUE(events->HasFocus());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The duplicate is deliberate: two losses and one gain must reach the handler as just false,
    // true.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(events->HasFocus());
    EXPECT_TRUE(Input::FocusLost()) << "the game hears of it on the frame after";
    Frame();
    EXPECT_FALSE(Input::FocusLost()) << "once";
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(events->HasFocus());
    EXPECT_EQ(focusChanges, (std::vector<bool>{false, true}));
}

TEST_F(WindowEventsTest, QuitRequestsTheEngineToStop) {
    EXPECT_FALSE(engine->IsQuitRequested());
    // A quit event belongs to the whole program, so it names no window.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(WindowEventsTest, F11TogglesFullscreen) {
    PushKey(SDLK_F11);
    Frame();
    EXPECT_TRUE(window->IsFullscreen());
    // No key-up comes in between; this press is pushed with repeat 0, as a fresh one.
    PushKey(SDLK_F11);
    Frame();
    EXPECT_FALSE(window->IsFullscreen());
}

}  // namespace
}  // namespace dv
