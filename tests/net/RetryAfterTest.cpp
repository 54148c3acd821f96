/*
 * Checks by table how RetryAfter::Parse turns a header value and the current time into a wait, or
 * into nothing when the value can't be read.
 */
#include "engine/net/RetryAfter.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using namespace std::chrono_literals;

// Wed, 21 Oct 2015 07:28:00 GMT.
constexpr std::int64_t kNow = 1445412480;

TEST(RetryAfter, SecondsOrAnHttpDateAreClampedToASaneRange) {
    struct Case {
        const char* value;
        std::optional<std::chrono::seconds> wait;
    };
    // Waits are kept within 1 to 3600 seconds. 07:30:00 is 120 s after kNow, and a date at or
    // before kNow gives 1 s. Digits too large for 64 bits still count as a long wait, but a sign,
    // fraction or trailing letters make the value unreadable.
    const Case cases[] = {
        {"120", 120s},
        {"1", 1s},
        {"0", 1s},
        {"3600", 3600s},
        {"3601", 3600s},
        {"9223372036854775807", 3600s},
        {"99999999999999999999999999999999", 3600s},
        {"Wed, 21 Oct 2015 07:30:00 GMT", 120s},
        {"Wednesday, 21-Oct-15 07:30:00 GMT", 120s},
        {"Wed, 21 Oct 2015 07:28:00 GMT", 1s},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 1s},
        {"Fri, 31 Dec 9999 23:59:59 GMT", 3600s},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"soon", std::nullopt},
        {"tomorrow", std::nullopt},
        {"Wed, 99 Foo 2015 99:99:99 GMT", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RetryAfter::Parse(c.value, kNow), c.wait) << "'" << c.value << "'";
    }
}

}  // namespace
}  // namespace dv
