/*
 * Pins down how a remote config value, held as text, converts to long, double and bool, and how
 * typed defaults become such text. Conversion never fails outward in these cases: text that
 * doesn't fit the asked type reads as 0, 0.0 or false. Defaults take the same path, first through
 * DefaultText and then through the getters, so they behave like remote values with the same text.
 */
#include "platform/remoteconfig/ConfigValue.h"

#include <gtest/gtest.h>

#include "platform/remoteconfig/LocalRemoteConfigService.h"

namespace dv::platform {
namespace {

TEST(ConfigValue, TextConvertsAsTheServiceConvertsIt) {
    struct Case {
        const char* text;
        long long asLong;
        double asDouble;
        bool asBool;
    };
    // Fractions are cut toward zero, so "4.7" gives 4 and "-4.7" gives -4. "1e30" is beyond long
    // long and gives 0, not the nearest limit, while the largest long long must come back exactly.
    // As bool, "1" is true but "4" is not. A space on either side makes the whole text unreadable
    // as a number.
    const Case cases[] = {
        {"4", 4, 4.0, false},
        {"-12", -12, -12.0, false},
        {"0", 0, 0.0, false},
        {"1", 1, 1.0, true},
        {"4.7", 4, 4.7, false},
        {"-4.7", -4, -4.7, false},
        {"1e3", 1000, 1000.0, false},
        {"9223372036854775807", 9223372036854775807LL, 9223372036854775807.0, false},
        {"1e30", 0, 1e30, false},
        {"true", 0, 0.0, true},
        {"TRUE", 0, 0.0, true},
        {"t", 0, 0.0, true},
        {"Yes", 0, 0.0, true},
        {"y", 0, 0.0, true},
        {"on", 0, 0.0, true},
        {"false", 0, 0.0, false},
        {"no", 0, 0.0, false},
        {"off", 0, 0.0, false},
        {"", 0, 0.0, false},
        {"abc", 0, 0.0, false},
        {" 7", 0, 0.0, false},
        {"7 ", 0, 0.0, false},
        {"nan", 0, 0.0, false},
        {"inf", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        const ConfigValue value(c.text, ValueSource::Remote);
        EXPECT_EQ(value.AsString(), c.text);
        EXPECT_EQ(value.AsLong(), c.asLong) << "'" << c.text << "' as long";
        EXPECT_DOUBLE_EQ(value.AsDouble(), c.asDouble) << "'" << c.text << "' as double";
        EXPECT_EQ(value.AsBool(), c.asBool) << "'" << c.text << "' as bool";
    }
}

TEST(ConfigValue, DefaultsAreHeldAsTheTextTheirGettersReadBack) {
    struct Case {
        DefaultValue value;
        const char* text;
        long long asLong;
        bool asBool;
    };
    // The type of a default is lost once it is text: true becomes "true", which reads as 0 when
    // asked for a long, and 1 becomes "1", which also reads as true.
    const Case cases[] = {
        {true, "true", 0, true}, {false, "false", 0, false},
        {4LL, "4", 4, false},    {1LL, "1", 1, true},
        {0.5, "0.5", 0, false},  {std::string("hello"), "hello", 0, false},
    };
    for (const Case& c : cases) {
        const ConfigValue value(LocalRemoteConfigService::DefaultText(c.value),
                                ValueSource::Default);
        EXPECT_EQ(value.AsString(), c.text);
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
        EXPECT_EQ(value.AsBool(), c.asBool) << c.text;
    }
}

TEST(ConfigValue, UnknownKeyIsTheStaticEmptyValue) {
    const ConfigValue value;
    EXPECT_EQ(value.Source(), ValueSource::Static);
    EXPECT_EQ(value.AsString(), "");
    EXPECT_EQ(value.AsLong(), 0);
    EXPECT_FALSE(value.AsBool());
}

}  // namespace
}  // namespace dv::platform
