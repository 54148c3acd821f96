// The rate-us prompt of the win panel: a star tap rates the game; four or five stars ask the
// in-app review, which falls back to the store page when it cannot launch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Image.h"
#include "game/profile/GlobalConstant.h"
#include "tests/support/ScopedSettings.h"
#include "tests/support/WonLevelFixture.h"

namespace dv::test {
namespace {

constexpr const char* kPrompt = "WinPanel/RateUsPopUp";
constexpr const char* kStorePage =
    "https://store.example.test/store/apps/details?id=com.dustvale.game";

class RateUsTest : public WonLevelFixture {
protected:
    RateUsTest() {
        AddContentSceneToBuild("MainMenu");
        UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RateUsTest() override { UrlOpener::SetLauncher({}); }

    // Wins level index 4, after which the prompt opens with the default setting.
    bool OpenPrompt() {
        if (!LoadAndWin(4)) return false;
        Seconds(1.0f);
        return Shown(kPrompt);
    }
    static std::string StarSprite(int star) {
        return CanvasPart(std::string(kPrompt) + "/Stars/Star" + std::to_string(star))
            ->GetComponent<Image>()
            ->sprite;
    }

    const ScopedSettings settings{
        nlohmann::json{{"store", {{"url", "https://store.example.test/"}}},
                       {"app", {{"id", "com.dustvale.game"}}}}};
    std::vector<std::string> opened;
};

struct StarCase {
    const char* name;
    int star;  // 1 the first
    const char* request;
    const char* launch;
    // Frames from the prompt's opening to the tap: it asks for a ticket in the first and holds
    // it from the second on.
    int framesBeforeTap;
    bool leaveAtOnce;  // the player leaves the level right after the tap
    int requests, launches, shown;
    bool storePage;
};

TEST_F(RateUsTest, AStarTapRatesTheGameAndHighRatingsAskForAReview) {
    const StarCase cases[] = {
        {"three stars", 3, "ok", "ok", 3, false, 1, 0, 0, false},
        {"five stars with a ticket", 5, "ok", "ok", 3, false, 1, 1, 1, false},
        {"launch fails", 5, "ok", "fail", 3, false, 1, 1, 0, true},
        {"launch fails after the level", 4, "ok", "fail", 3, true, 1, 1, 0, true},
        {"no ticket", 4, "fail", "ok", 3, false, 2, 1, 0, true},
        {"four stars before the ticket", 4, "ok", "ok", 2, false, 2, 1, 1, false},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavedData::SetInt("IsGameRated", 0);
        opened.clear();
        UseReview(c.request, c.launch);
        ASSERT_TRUE(LoadAndWin(4));
        // The prompt opens once the fifth marker shows.
        for (int frame = 0; frame < 120 && !Shown(kPrompt); ++frame) Frames(1);
        ASSERT_TRUE(Shown(kPrompt));
        Frames(c.framesBeforeTap - 1);
        Press(std::string(kPrompt) + "/Stars/Star" + std::to_string(c.star));
        EXPECT_FALSE(Shown(kPrompt));
        EXPECT_EQ(SavedData::GetInt("IsGameRated", 0), 1);
        for (int star = 1; star <= 5; ++star) {
            EXPECT_EQ(StarSprite(star), star <= c.star ? "star" : "star_outline") << star;
        }
        if (c.leaveAtOnce) {
            Press("WinPanel/ReplayButton");
            EXPECT_TRUE(FramesUntilScene("MainMenu", 4.0f));
        }
        Frames(5);
        EXPECT_EQ(review->RequestCount(), c.requests);
        EXPECT_EQ(review->LaunchCount(), c.launches);
        EXPECT_EQ(review->ShownCount(), c.shown);
        EXPECT_EQ(opened,
                  c.storePage ? std::vector<std::string>{kStorePage} : std::vector<std::string>{});
    }
}

TEST_F(RateUsTest, NotNowClosesThePromptUntilTheNextLevelThatQualifies) {
    ASSERT_TRUE(OpenPrompt());
    Press(std::string(kPrompt) + "/NotNowButton");
    EXPECT_FALSE(Shown(kPrompt));
    EXPECT_EQ(SavedData::GetInt("IsGameRated", 0), 0);
    Frames(5);
    EXPECT_EQ(review->LaunchCount(), 0);
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(LoadAndWin(8));
    Seconds(1.8f);
    EXPECT_TRUE(Shown(kPrompt));
}

TEST_F(RateUsTest, WithoutAReviewServiceFiveStarsOpenTheStorePage) {
    services.review = nullptr;
    ASSERT_TRUE(OpenPrompt());
    Press(std::string(kPrompt) + "/Stars/Star5");
    Frames(3);
    EXPECT_EQ(opened, std::vector<std::string>{kStorePage});
}

}  // namespace
}  // namespace dv::test
