/*
 * Plays the second level, throws at its hostage and checks that the level is lost a second later,
 * with the right screen, sounds and analytics events. The boot scene is loaded first because the
 * sound services come from it, and the level is loaded after it. The checks sit just before and
 * just after that second, so they pin the delay as well as the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/SoundController.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/opponents/RefugeeController.h"
#include "tests/support/ContentLevelFixture.h"

namespace dv::test {
namespace {

using QX::GameState;

// The repository's second level, whose first group holds a hostage between two soldiers, with
// the boot scene's services: the sound service and the named sounds come along with it.
class FriendlyFireTest : public ContentLevelFixture {
protected:
    // The order counts: the level is loaded only once both sound services exist. Levels are
    // indexed from zero, so 1 is the second.
    bool LoadSecondLevel() {
        std::string error;
        EXPECT_TRUE(LoadContentScene("Boot", &error)) << error;
        return QX::SoundController::Instance && QX::AudioManager::instance && LoadAt(1);
    }

    static GameObject& Level() { return *Manager().Levels[1]; }
    static AudioSource& Effects() { return *QX::SoundController::Instance->soundSource; }
    // An unknown name fails the test but still returns the effects source, because a reference
    // must refer to something.
    static AudioSource& NamedSound(std::string_view sound) {
        for (const QX::Sound& each : QX::AudioManager::instance->sounds) {
            if (each.name == sound) return *each.source;
        }
        ADD_FAILURE() << "no sound named " << sound;
        return Effects();
    }
    static bool Contains(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(FriendlyFireTest, AShotHostageLosesTheLevelASecondLaterThroughThePlayersLoss) {
    ASSERT_TRUE(LoadSecondLevel());
    Frames(10);
    Transform* spine = Level().GetTransform().Find("Group0/Hostage1/Hips/Spine");
    ASSERT_NE(spine, nullptr);
    const auto* hostage = spine->GetGameObject().GetComponentInParent<QX::RefugeeController>();
    ASSERT_NE(hostage, nullptr);
    auto* levelMusic = Level().GetComponent<AudioSource>();
    ASSERT_NE(levelMusic, nullptr);
    ASSERT_TRUE(levelMusic->IsEnabled());
    // Taken before the throw, so only events sent after it are searched at the end.
    const std::int64_t mark = LastEventId();

    TapAt(ScreenPointOf(spine->Position()));
    // Gives the thrown knife at most 120 frames to reach the hostage, so a miss fails instead of
    // looping forever.
    int frames = 0;
    while (!hostage->DeathEffectPlayed && frames++ < 120) Frames(1);
    ASSERT_TRUE(hostage->DeathEffectPlayed) << "the throw never reached the hostage";

    // Nothing of the loss before its second has passed; the hit's own sounds have died away.
    Seconds(0.9f);
    EXPECT_FALSE(Manager().isDead);
    EXPECT_EQ(Manager().currentGameState, GameState::Playing);
    EXPECT_TRUE(levelMusic->IsEnabled());
    EXPECT_FALSE(Effects().IsPlaying());
    EXPECT_FALSE(NamedSound("GameOver").IsPlaying());

    // Now 1.1 s after the hit, just past the one-second delay.
    Seconds(0.2f);
    EXPECT_TRUE(Manager().isDead);
    EXPECT_EQ(Manager().currentGameState, GameState::GameEnd);
    // Two screens exist for a loss, and only the friendly-fire one may show.
    EXPECT_TRUE(Manager().failByFriendlyFire->ActiveSelf());
    EXPECT_FALSE(Manager().failByDeath->ActiveSelf());
    EXPECT_FALSE(levelMusic->IsEnabled()) << "the level's music is switched off";
    EXPECT_TRUE(NamedSound("GameOver").IsPlaying()) << "the player's loss sound";
    EXPECT_TRUE(Effects().IsPlaying()) << "the level-fail sound on the effects source";
    const auto sent = SentNames("gameanalytics", mark);
    // The level at index 1 appears as 2 in this name and as 1 in the next.
    EXPECT_TRUE(Contains(sent, "QX_LVL_Fail2"));
    EXPECT_TRUE(Contains(sent, "QX_Other_Lvl_1_Fail_Refugee"));
}

}  // namespace
}  // namespace dv::test
