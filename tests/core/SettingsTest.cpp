#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Settings.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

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
    ASSERT_TRUE(settings.MergeFile(dir / "content.json", error));
    ASSERT_TRUE(settings.MergeFile(dir / "user.json", error));
    ASSERT_TRUE(settings.MergeAssignment("network.reachability=offline", error));
    ASSERT_TRUE(settings.MergeAssignment("ads.enabled=false", error));
    EXPECT_EQ(settings.GetString("remoteconfig.url"), "http://127.0.0.1:8080/rc");
    EXPECT_EQ(settings.GetInt("remoteconfig.cacheSeconds"), 3600);
    EXPECT_EQ(settings.GetString("network.reachability"), "offline");
    EXPECT_FALSE(settings.GetBool("ads.enabled", true));
}

TEST(Settings, ReadsOfAbsentOrWrongTypedValuesGiveTheFallback) {
    Settings settings;
    settings.Merge(nlohmann::json::parse(R"({"a": {"n": "seven", "b": 1}})"));
    EXPECT_EQ(settings.GetInt("a.n", 7), 7);
    // A number is not read as a flag: 1 would give true, the fallback is false.
    EXPECT_FALSE(settings.GetBool("a.b", false));
    EXPECT_EQ(settings.GetString("a.missing", "x"), "x");
    EXPECT_EQ(settings.GetString("a.n.deeper", "y"), "y");
    EXPECT_FALSE(settings.Has("b"));
}

TEST(Settings, BadFilesAreReportedAndChangeNothing) {
    test::TempDir dir("settings-bad");
    Write(dir / "broken.json", "{\"a\": ");
    Write(dir / "list.json", "[1, 2]");
    Settings settings;
    settings.Merge(nlohmann::json::parse(R"({"kept": true})"));
    for (const char* name : {"broken.json", "list.json", "absent.json"}) {
        std::string error;
        EXPECT_FALSE(settings.MergeFile(dir / name, error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(settings.MergeAssignment("no-equals-sign", error));
    EXPECT_TRUE(settings.GetBool("kept"));
}

}  // namespace
}  // namespace dv
