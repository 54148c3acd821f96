/*
 * Checks that Data_KV turns a watched advert into coins in PrefsManager after a delay, and that
 * one instance stays in charge. A test reports an advert, runs a counted number of frames and
 * reads the balance on either side of the half-second point. Both the balance and the current
 * instance are static state.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/profile/PrefsManager.h"
#include "game/services/Data_KV.h"
#include "tests/support/GameServicesFixture.h"

namespace dv::test {
namespace {

using QX::Data_KV;
using QX::PrefsManager;

class DataKvTest : public GameServicesFixture {
protected:
    DataKvTest() {
        engine.Tick();  // it takes its place when it starts
    }

    // Member initialisers run before the constructor body, so the glue already exists when that
    // body ticks the engine.
    Data_KV* glue = Spawn<Data_KV>("Data_KV");
};

// The engine's clock gives 1/60 s per frame: 30 frames are half a second.
constexpr int kJustBefore = 27;
// 27 frames are 0.45 s and 33 are 0.55 s, which leaves three frames of slack on each side.
constexpr int kJustAfter = 33;

TEST_F(DataKvTest, AWatchedAdvertCreditsItsCoinsHalfASecondLaterEvenWhilePaused) {
    struct Case {
        int type;
        int credited;
    };
    // Types other than 0 and 1 are accepted but credit nothing.
    const Case cases[] = {{0, 1000}, {1, 100}, {2, 0}, {-1, 0}};
    // With game time frozen, the wait can end only if it runs on unscaled time.
    Time::SetTimeScale(0.0f);
    const float pausedAt = Time::GameTime();
    for (const Case& c : cases) {
        PrefsManager::SetCoinsValue(50);
        glue->RewardedAdWatched(c.type);
        EXPECT_EQ(glue->AdType, c.type);
        engine.RunFrames(kJustBefore);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 50) << "type " << c.type << ": not yet";
        engine.RunFrames(kJustAfter - kJustBefore);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 50 + c.credited) << "type " << c.type;
        EXPECT_EQ(PrefsManager::currentcash, 50 + c.credited) << "type " << c.type;
    }
    EXPECT_EQ(Time::GameTime(), pausedAt) << "game time stood still throughout";
}

TEST_F(DataKvTest, TwoReportsCloseTogetherCreditTwice) {
    glue->RewardedAdWatched(0);
    engine.RunFrames(10);
    glue->RewardedAdWatched(1);
    engine.RunFrames(25);
    // At frame 35 AdType is already 1, yet 1000 arrives: each wait keeps the type it was started
    // with.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000) << "the first only";
    engine.RunFrames(10);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1100);
}

TEST_F(DataKvTest, NothingIsCreditedWhenTheGlueGoesDuringTheWait) {
    glue->RewardedAdWatched(0);
    engine.RunFrames(10);
    Object::Destroy(glue);
    engine.RunFrames(60);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_FALSE(Data_KV::instance);
}

TEST_F(DataKvTest, ALaterGlueRemovesItselfAndKeepsItsObject) {
    ASSERT_TRUE(Data_KV::instance == glue);
    const Ref<Data_KV> later = Spawn<Data_KV>("LaterData_KV");
    // Taken now, since the component can no longer be asked once it has removed itself.
    const Ref<GameObject> laterObject = &later->GetGameObject();
    engine.RunFrames(2);
    EXPECT_FALSE(later);
    ASSERT_TRUE(laterObject);
    EXPECT_TRUE(Data_KV::instance == glue);
    Scene* persistent = &engine.Scenes().Persistent();
    EXPECT_EQ(glue->GetGameObject().GetScene(), persistent);
    EXPECT_EQ(laterObject->GetScene(), persistent) << "marked to survive all the same";
}

TEST_F(DataKvTest, TheBalanceStopsAtItsTopInsteadOfWrapping) {
    // Adding 1000 would give 2147484000, which is 353 above the largest 32-bit int.
    PrefsManager::SetCoinsValue(2147483000);
    glue->RewardedAdWatched(0);
    engine.RunFrames(kJustAfter);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2147483647);
}

}  // namespace
}  // namespace dv::test
