/*
 * Checks how long a LocalToast stays up, that its text is logged, and that a newer toast takes
 * over from an older one. Both tests show a toast, advance the fixture's engine to just before and
 * just after the expected end, and ask the toast whether it is still showing.
 */
#include "platform/toast/LocalToast.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "tests/platform/AdNetworkFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::platform {
namespace {

class LocalToastTest : public test::AdNetworkFixture {};

struct ToastCase {
    Toast::Length length;
    double seconds;
};

TEST_F(LocalToastTest, AToastShowsItsTextForItsLengthOfRealTimeAndIsLogged) {
    for (const ToastCase& c : {ToastCase{Toast::Length::Short, 2.0}, {Toast::Length::Long, 3.5}}) {
        SCOPED_TRACE(c.seconds);
        LocalToast toast;
        test::LogCapture log;
        // Neither the game's pause nor a stopped clock holds a toast.
        engine.SetPaused(true);
        // The time scale is static state shared beyond this test, so it is set back to 1 at the
        // end of each pass.
        Time::SetTimeScale(0.0f);
        toast.Show("Reward is not Loaded yet", c.length);
        EXPECT_TRUE(log.Contains("Reward is not Loaded yet"));
        EXPECT_TRUE(toast.IsShowing());
        EXPECT_EQ(toast.ShownText(), "Reward is not Loaded yet");
        // Brackets the end: a short toast is still up at 1.9 seconds and gone at 2.1.
        RunSeconds(c.seconds - 0.1);
        EXPECT_TRUE(toast.IsShowing());
        RunSeconds(0.2);
        EXPECT_FALSE(toast.IsShowing());
        Time::SetTimeScale(1.0f);
        engine.SetPaused(false);
    }
}

TEST_F(LocalToastTest, ANewToastReplacesTheOneOnTheScreenAndStartsItsOwnTime) {
    LocalToast toast;
    toast.Show("first");
    RunSeconds(1.5);
    toast.Show("second");
    EXPECT_EQ(toast.ShownText(), "second");
    // Three seconds after the first toast, its two would be over, but the second is only 1.5
    // seconds old. The further 0.6 takes it to 2.1, past its own end.
    RunSeconds(1.5);
    EXPECT_TRUE(toast.IsShowing()) << "the second toast has its own 2 s";
    RunSeconds(0.6);
    EXPECT_FALSE(toast.IsShowing());
}

}  // namespace
}  // namespace dv::platform
