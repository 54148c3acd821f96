/*
 * Checks which addresses are passed on to a browser and how the browser program is started. The
 * fixture swaps the launcher for one that records the address and returns a chosen result, so the
 * address rules are tested without a process. The system tests use the real launcher with a small
 * script named in the settings, which writes its arguments to a file for the test to read.
 */
#include "engine/device/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ScopedSettings.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

// Records the addresses handed to the browser instead of starting one.
class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        // The launcher keeps a pointer to this fixture, so the destructor has to replace it before
        // the recorded list goes away.
        UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return launches;
        });
    }
    ~UrlOpenerTest() override { UrlOpener::SetLauncher({}); }

    std::vector<std::string> opened;
    bool launches = true;
};

struct AddressCase {
    const char* url;
    bool opens;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesReachTheBrowser) {
    const AddressCase cases[] = {
        {"https://store.example.test/store/apps/details?id=com.dustvale.game", true},
        {"http://example.test", true},
        {"HTTPS://EXAMPLE.TEST/A", true},
        {"ftp://example.test/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.test", false},
        {"https://", false},
        {"https:///no-host", false},
        {"https://example.test/a b", false},
        {"https://example.test/\nrm", false},
        {"example.test", false},
        {"", false},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so the comparison shows that exactly one address arrived,
        // unchanged even in its capitals, or none at all.
        opened.clear();
        EXPECT_EQ(UrlOpener::Open(c.url), c.opens);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    }
    // The address itself is acceptable here; the false result comes from the launcher and has to
    // reach the caller.
    launches = false;
    EXPECT_FALSE(UrlOpener::Open("https://example.test")) << "the browser did not start";
}

// The file at PATH once it has appeared (the browser runs on its own), else empty.
std::string WaitForFile(const std::filesystem::path& path) {
    // Waits at most 500 * 10 ms, or 5 seconds, of sleep. If the file never appears, the stream
    // fails to open and the result is empty.
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the file before printf fills it, so a short pause gives the text time to
    // arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(UrlOpenerSystem, StartsTheBrowserProgramWithTheAddressAsItsOnlyArgument) {
    const test::TempDir folder("browser");
    const auto browser = folder / "browser.sh";
    // Writes the argument count, a bar and the first argument to a file named after the script
    // itself, here browser.sh.args.
    std::ofstream(browser) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.args\"\n";
    // A newly written file is not executable, and the script must be in order to be started as a
    // program.
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    const test::ScopedSettings settings(nlohmann::json{{"device", {{"browser", browser}}}});
    // A shell would run the command substitutions and split at the semicolon.
    const std::string url = "https://example.test/?q=$(id)&r=`id`;x=|y";
    ASSERT_TRUE(UrlOpener::Open(url));
    // A count of 1 followed by the exact address shows that nothing was split, expanded or added
    // on the way.
    EXPECT_EQ(WaitForFile(folder / "browser.sh.args"), "1|" + url);
}

TEST(UrlOpenerSystem, AMissingBrowserProgramOpensNothing) {
    const test::TempDir folder("browser");
    const test::ScopedSettings settings(
        nlohmann::json{{"device", {{"browser", (folder / "no-such-browser").string()}}}});
    EXPECT_FALSE(UrlOpener::Open("https://example.test"));
    // The first case gives a full path to a missing file, this one a bare program name; both must
    // be reported as not opened.
    const test::ScopedSettings unknown(
        nlohmann::json{{"device", {{"browser", "no-such-browser-dv"}}}});
    EXPECT_FALSE(UrlOpener::Open("https://example.test"));
}

}  // namespace
}  // namespace dv
