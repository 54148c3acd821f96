/*
 * Checks how dotted settings are built from layers and read back. Tests write small JSON files
 * into a temporary folder, merge them and name=value assignments into one Settings, then read the
 * result through typed getters. Order matters, since a later layer replaces what an earlier one
 * set, and the type of a value already present decides what may replace it. Refused input has to
 * give an error text and leave the merged values as they were. Size, depth and name limits are
 * tried on both sides of the boundary where the input makes that practical.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/JsonDepth.h"
#include "engine/core/Settings.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before MergeFile reads it. An existing file is truncated, which lets a loop reuse
// one name.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(Settings, LayersMergeNestedObjectsAndLaterValuesWin) {
    test::TempDir dir("settings");
    Write(
        dir / "content.json",
        R"({"remoteconfig": {"url": "", "cacheSeconds": 3600}, "network": {"reachability": "auto"}})");
    Write(dir / "user.json", R"({"remoteconfig": {"url": "http://127.0.0.1:8080/rc"}})");
    Settings settings;
    std::string error;
    // The content layer goes first, so the user's url replaces the empty one while cacheSeconds,
    // which user.json does not mention, survives in the same object.
    ASSERT_TRUE(settings.MergeFile(dir / "content.json", error));
    ASSERT_TRUE(settings.MergeFile(dir / "user.json", error));
    // The text after the equals sign is tried as JSON first: offline does not parse and stays a
    // string, while false in the next assignment becomes a real flag.
    ASSERT_TRUE(settings.MergeAssignment("network.reachability=offline", error));
    ASSERT_TRUE(settings.MergeAssignment("ads.enabled=false", error));
    EXPECT_EQ(settings.GetString("remoteconfig.url"), "http://127.0.0.1:8080/rc");
    EXPECT_EQ(settings.GetInt("remoteconfig.cacheSeconds"), 3600);
    EXPECT_EQ(settings.GetString("network.reachability"), "offline");
    // The fallback is true, so a false answer can come only from the stored value.
    EXPECT_FALSE(settings.GetBool("ads.enabled", true));
}

TEST(Settings, ReadsOfAbsentOrWrongTypedValuesGiveTheFallback) {
    Settings settings;
    settings.Merge(nlohmann::json::parse(R"({"a": {"n": "seven", "b": 1}})"));
    EXPECT_EQ(settings.GetInt("a.n", 7), 7);
    // A number is not read as a flag: 1 would give true, the fallback is false.
    EXPECT_FALSE(settings.GetBool("a.b", false));
    EXPECT_EQ(settings.GetString("a.missing", "x"), "x");
    // The path runs on through a.n, which holds a string and has no members, so the lookup ends in
    // the fallback.
    EXPECT_EQ(settings.GetString("a.n.deeper", "y"), "y");
    // Names are resolved from the root: b exists only inside a, so the bare name finds nothing.
    EXPECT_FALSE(settings.Has("b"));
}

TEST(Settings, BadFilesAreReportedAndChangeNothing) {
    test::TempDir dir("settings-bad");
    Write(dir / "broken.json", "{\"a\": ");
    Write(dir / "list.json", "[1, 2]");
    Settings settings;
    settings.Merge(nlohmann::json::parse(R"({"kept": true})"));
    // Three different failures: JSON cut off in the middle, valid JSON whose root is a list
    // instead of an object, and a file that was never written. The error has to name the file in
    // each case.
    for (const char* name : {"broken.json", "list.json", "absent.json"}) {
        std::string error;
        EXPECT_FALSE(settings.MergeFile(dir / name, error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(settings.MergeAssignment("no-equals-sign", error));
    EXPECT_TRUE(settings.GetBool("kept"));
}

// Defaults of every kind, as the content's settings file gives them.
Settings Defaults() {
    Settings settings;
    settings.Merge(nlohmann::json::parse(R"({
        "ads": {"seed": 1, "fill": 1.0, "autoClose": false, "units": {"banner": "b-1"}},
        "probes": [1, 2], "removable": 5})"));
    return settings;
}

// Each case starts from fresh defaults, merges one value of the wrong type and expects a refusal
// that names the full dotted path, the wanted type and the type found.
TEST(Settings, ValuesOfAnotherTypeAreNamedAndRefused) {
    struct Case {
        std::string file;        // a settings file's text, or empty
        std::string assignment;  // else a --set
        // Looked up as a part of the error, so a case may leave out the prefix or the file name
        // that surrounds it.
        std::string message;
    };
    // The path reported is the place where the types clash, not always the name that was given:
    // ads.units.banner.size=3 would turn the string banner into an object holding size, so banner
    // is named. Whole numbers are told apart from other numbers, which is why 1.5 is refused for
    // seed.
    const Case cases[] = {
        {R"({"ads": {"seed": "7"}})", "",
         "settings: ads.seed must be a whole number, got a string"},
        {R"({"ads": {"seed": 1.5}})", "", "ads.seed must be a whole number, got a number"},
        {R"({"ads": {"autoClose": {"x": 1}}})", "",
         "ads.autoClose must be true or false, got an object"},
        {R"({"ads": {"fill": true}})", "", "ads.fill must be a number, got true or false"},
        {R"({"ads": 3})", "", "ads must be an object, got a whole number"},
        {R"({"ads": {"units": {"banner": 5}}})", "",
         "ads.units.banner must be a string, got a whole number"},
        {R"({"probes": {"a": 1}})", "", "probes must be a list, got an object"},
        {"", "ads.seed=seven", "ads.seed must be a whole number, got a string"},
        {"", "ads.autoClose=1", "ads.autoClose must be true or false, got a whole number"},
        {"", "ads.units=none", "ads.units must be an object, got a string"},
        {"", "ads.units.banner.size=3", "ads.units.banner must be a string, got an object"},
    };
    test::TempDir dir("settings-types");
    for (const Case& c : cases) {
        Settings settings = Defaults();
        // A copy taken before the merge. Comparing the whole tree afterwards also catches a layer
        // that was applied in part before its bad value was found.
        const nlohmann::json before = settings.Json();
        std::string error;
        if (!c.file.empty()) {
            Write(dir / "user.json", c.file);
            EXPECT_FALSE(settings.MergeFile(dir / "user.json", error)) << c.file;
            EXPECT_NE(error.find("user.json"), std::string::npos) << error;
        } else {
            EXPECT_FALSE(settings.MergeAssignment(c.assignment, error)) << c.assignment;
        }
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(settings.Json(), before) << c.file << c.assignment;
    }
}

// The counterpart of the refusals: a whole number fits a setting whose default is 1.0, names
// without a default take any type, and null removes the key.
TEST(Settings, WholeNumbersUnknownNamesAndRemovalsAreTaken) {
    test::TempDir dir("settings-types-ok");
    Write(
        dir / "user.json",
        R"({"ads": {"fill": 1, "seed": 9, "newSwitch": "on"}, "extra": {"deep": [1]}, "removable": null})");
    Settings settings = Defaults();
    std::string error;
    ASSERT_TRUE(settings.MergeFile(dir / "user.json", error)) << error;
    // A string setting takes the text as it is, even where it reads as another JSON value.
    for (const char* assignment : {"ads.units.banner=123", "ads.fill=2", "unknown.name=[1]"})
        ASSERT_TRUE(settings.MergeAssignment(assignment, error)) << assignment << ": " << error;
    // The file set fill to 1 and the later assignment to 2, so the last layer is the one read.
    EXPECT_DOUBLE_EQ(settings.GetFloat("ads.fill"), 2.0);
    EXPECT_EQ(settings.GetInt("ads.seed"), 9);
    EXPECT_EQ(settings.GetString("ads.newSwitch"), "on");
    EXPECT_EQ(settings.GetString("ads.units.banner"), "123");
    EXPECT_TRUE(settings.Find("unknown.name")->is_array());
    EXPECT_TRUE(settings.Has("extra.deep"));
    EXPECT_FALSE(settings.Has("removable"));
}

// Gives PARTS names joined by dots, 2 * PARTS - 1 bytes long: 3 gives a.a.a, and 60000 gives
// 119999 bytes. Zero gives the same as one.
std::string DottedName(std::size_t parts) {
    std::string name = "a";
    for (std::size_t i = 1; i < parts; ++i) name += ".a";
    return name;
}

TEST(Settings, DeepFilesAndLongNamesAreRefusedBeforeAnythingRecurses) {
    test::TempDir dir("settings-deep");
    std::string deep;
    // Opens 100000 nested objects, far past the limit of 64, so code that went down one call per
    // level before checking could exhaust the stack.
    for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(100000, '}');
    Write(dir / "deep.json", deep);
    Settings settings;
    std::string error;
    EXPECT_FALSE(settings.MergeFile(dir / "deep.json", error));
    EXPECT_NE(error.find("deeper than 64 levels"), std::string::npos) << error;

    struct Case {
        std::string name;
        bool taken;
        std::string message;
    };
    // Sixteen parts take 31 bytes and seventeen take 33, so those two cases test the part limit
    // alone. The name of 60000 parts breaks both limits and must be reported for its bytes. An
    // empty message is found in any text, so the accepted cases pass the search below.
    const Case cases[] = {
        {DottedName(Settings::kMaxNameParts), true, ""},
        {DottedName(Settings::kMaxNameParts + 1), false, "at most 16 dotted parts, not 17"},
        {DottedName(60000), false, "at most 256 bytes, not 119999"},
        {std::string(Settings::kMaxNameBytes, 'n'), true, ""},
        {std::string(Settings::kMaxNameBytes + 1, 'n'), false, "at most 256 bytes, not 257"},
        {"a..b", false, "'a..b' has an empty part"},
        {"a.", false, "empty part"},
    };
    for (const Case& c : cases) {
        std::string why;
        // Cutting the name to 40 characters keeps a failure readable when the name is 119999 bytes
        // long.
        EXPECT_EQ(settings.MergeAssignment(c.name + "=1", why), c.taken) << c.name.substr(0, 40);
        EXPECT_NE(why.find(c.message), std::string::npos) << why;
    }
    // A value nested too deep is no JSON value: like any text that does not parse, a string.
    const std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
    ASSERT_TRUE(settings.MergeAssignment("free.text=" + deepValue, error));
    EXPECT_EQ(settings.GetString("free.text").size(), deepValue.size());
}

TEST(Settings, FilesOverTheSizeLimitAreRefusedAndChangeNothing) {
    test::TempDir dir("settings-size");
    // {"name": "aaa…"} of exactly BYTES bytes.
    const auto fileOf = [](std::size_t bytes) {
        const std::string frame = R"({"name": ""})";
        return R"({"name": ")" + std::string(bytes - frame.size(), 'a') + "\"}";
    };
    Settings settings;
    settings.Merge({{"name", "before"}});
    std::string error;
    // One byte over the limit, 1048577 in all, is refused and the earlier name stays; a file of
    // exactly the limit is accepted further down.
    Write(dir / "over.json", fileOf(Settings::kMaxFileBytes + 1));
    EXPECT_FALSE(settings.MergeFile(dir / "over.json", error));
    EXPECT_NE(error.find("over.json is bigger than 1048576 bytes"), std::string::npos) << error;
    EXPECT_EQ(settings.GetString("name"), "before");

    Write(dir / "at.json", fileOf(Settings::kMaxFileBytes));
    EXPECT_TRUE(settings.MergeFile(dir / "at.json", error)) << error;
    EXPECT_EQ(settings.GetString("name").size(), Settings::kMaxFileBytes - 12);
}

}  // namespace
}  // namespace dv
