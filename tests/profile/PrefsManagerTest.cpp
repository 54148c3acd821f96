/*
 * Pins down the storage keys and default values behind PrefsManager's static getters and setters.
 * A table pairs each integer getter and setter with its key and its value in a new profile, and
 * one test walks that table in both directions, through the setter into SavedData and from
 * SavedData back through the getter. The cases that do not fit the table have tests of their own:
 * two pairs on one key, the coin balance kept in memory, and a key built from the player's name.
 * All of them work on the saved data of the shared fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/storage/SavedData.h"
#include "game/profile/PrefsManager.h"
#include "tests/support/GameServicesFixture.h"

namespace dv::test {
namespace {

using QX::PrefsManager;

using PrefsManagerTest = GameServicesFixture;

// One row of the table. The plain function pointers work because the getters and setters are
// static, so no PrefsManager object is needed. fresh is what the getter returns while the key has
// never been saved, which is 0, 1 or 3 depending on the pair.
struct IntPair {
    const char* key;
    int (*get)();
    void (*set)(int);
    int fresh;
};

// Every integer pair with the key it must use; a wrong key would lose what older profiles hold.
const IntPair kIntPairs[] = {
    {"AdsCounter", &PrefsManager::GetAds, &PrefsManager::SetAds, 0},
    {"Freeclaim", &PrefsManager::GetFreeclaim, &PrefsManager::SetFreeClaim, 0},
    {"T_mode", &PrefsManager::getMode, &PrefsManager::SetMode, 0},
    {"JetPower", &PrefsManager::GetJetPower, &PrefsManager::SetpJetPower, 0},
    {"HeliPower", &PrefsManager::GetHeliPower, &PrefsManager::SetpHeliPower, 0},
    {"FlyingControls", &PrefsManager::GetFlyingControls, &PrefsManager::SetFlyingControls, 0},
    {"pOneTest", &PrefsManager::GetpOneTest, &PrefsManager::SetpOneTest, 0},
    {"pTwoTest", &PrefsManager::GetpTwoTest, &PrefsManager::SetpTwoTest, 0},
    {"pFourTest", &PrefsManager::GetpFourTest, &PrefsManager::SetpFourTest, 0},
    {"pFiveTest", &PrefsManager::GetpFiveTest, &PrefsManager::SetpFiveTest, 0},
    {"pSixTest", &PrefsManager::GetpSixTest, &PrefsManager::SetpSixTest, 0},
    {"pSevenTest", &PrefsManager::GetpSevenTest, &PrefsManager::SetpSevenTest, 0},
    {"pEightTest", &PrefsManager::GetpEightTest, &PrefsManager::SetpEightTest, 0},
    {"pNineTest", &PrefsManager::GetpNineTest, &PrefsManager::SetpNineTest, 0},
    {"Rewarded2xCoins", &PrefsManager::GetDoubleRewardedCoins,
     &PrefsManager::SetDoubleRewardedCoins, 0},
    {"activerobot", &PrefsManager::GetActiveRobot, &PrefsManager::SetActiveRobot, 0},
    {"policy", &PrefsManager::GetPrivacyPolicy, &PrefsManager::SetPrivacyPolicy, 0},
    {"selectMode", &PrefsManager::GetLevelMode, &PrefsManager::SetLevelMode, 1},
    {"Controls", &PrefsManager::GetControlls, &PrefsManager::SetControlls, 0},
    {"CheckCurrent", &PrefsManager::GetGameMode, &PrefsManager::SetGameMode, 0},
    {"CheckCurrent", &PrefsManager::GetCurrentMode, &PrefsManager::SetCurrentMode, 0},
    {"CoinMode", &PrefsManager::GetCoinMode, &PrefsManager::SetCoinMode, 0},
    {"UnlockCoinMode", &PrefsManager::GetUnlockCoinMode, &PrefsManager::SetUnlockCoinMode, 0},
    {"Quality", &PrefsManager::GetGameQuality, &PrefsManager::SetGameQuality, 3},
    {"HorseLevel", &PrefsManager::GetHorseLevelLocking, &PrefsManager::SetHorseLevelLocking, 1},
    {"UNLOCKLEVEL", &PrefsManager::GetLevelLocking, &PrefsManager::SetLevelLocking, 1},
    {"Bike", &PrefsManager::GetLevelLocking_BikeAction, &PrefsManager::SetLevelLocking_BikeAction,
     1},
    {"RobotBattle", &PrefsManager::GetLevelLocking_RobotBattle,
     &PrefsManager::SetLevelLocking_RobotBattle, 1},
    {"Dino", &PrefsManager::GetLevelLocking_DinoAttack, &PrefsManager::SetLevelLocking_DinoAttack,
     1},
    {"Parrot", &PrefsManager::GetLevelLocking_ParrotCombat,
     &PrefsManager::SetLevelLocking_ParrotCombat, 1},
    {"Bee", &PrefsManager::GetLevelLocking_Bee, &PrefsManager::SetLevelLocking_Bee, 1},
    {"Transport", &PrefsManager::GetTransportLevelLocking, &PrefsManager::SetTransportLevelLocking,
     1},
    {"Tiger", &PrefsManager::GetLevelLocking_Tiger, &PrefsManager::SetLevelLocking_Tiger, 1},
    {"Formulacar", &PrefsManager::GetLevelLocking_FormulaCar,
     &PrefsManager::SetLevelLocking_FormulaCar, 1},
    {"Career", &PrefsManager::GetLevelLocking_Career, &PrefsManager::SetLevelLocking_Career, 1},
    {"UNLOCKLEVELSNOW", &PrefsManager::GetSnowLevelLocking, &PrefsManager::SetSnowLevelLocking, 1},
    {"UNLOCKLEVELDESERT", &PrefsManager::GetDesertLevelLocking,
     &PrefsManager::SetDesertLevelLocking, 1},
    {"ShowAds", &PrefsManager::GetAdValue, &PrefsManager::SetAdValue, 0},
    {"LEVEL", &PrefsManager::GetCurrentLevel, &PrefsManager::SetCurrentLevel, 1},
    {"SELECTEDPlayer", &PrefsManager::GetSelectedPlayerValue, &PrefsManager::SetSelectedPlayerValue,
     0},
    {"COINSEARNED", &PrefsManager::GetCoinsValue, &PrefsManager::SetCoinsValue, 0},
    {"GEMSEARNED", &PrefsManager::GetGemsValue, &PrefsManager::SetGemsValue, 0},
    {"playerOne", &PrefsManager::GetPlayerOneState, &PrefsManager::SetPlayerOneState, 0},
    {"playerTwo", &PrefsManager::GetPlayerTwoState, &PrefsManager::SetPlayerTwoState, 0},
    {"playerThree", &PrefsManager::GetPlayerThreeState, &PrefsManager::SetPlayerThreeState, 0},
    {"playerFour", &PrefsManager::GetPlayerFourState, &PrefsManager::SetPlayerFourState, 0},
    {"playerFIve", &PrefsManager::GetPlayerFiveState, &PrefsManager::SetPlayerFiveState, 0},
    {"playerSix", &PrefsManager::GetPlayerSixState, &PrefsManager::SetPlayerSixState, 0},
    {"playerSeven", &PrefsManager::GetPlayerSevenState, &PrefsManager::SetPlayerSevenState, 0},
    {"playerEight", &PrefsManager::GetPlayerEightState, &PrefsManager::SetPlayerEightState, 0},
    {"playerNine", &PrefsManager::GetPlayerNineState, &PrefsManager::SetPlayerNineState, 0},
    {"playerTen", &PrefsManager::GetPlayerTenState, &PrefsManager::SetPlayerTenState, 0},
    {"playerEleven", &PrefsManager::GetPlayerElevenState, &PrefsManager::SetPlayerElevenState, 0},
};

TEST_F(PrefsManagerTest, EveryPairStartsAtItsDefaultAndUsesItsOwnKey) {
    // All defaults are read before anything is written. In a single loop the two CheckCurrent rows
    // would clash, since the write of the first would spoil the default of the second.
    for (const IntPair& pair : kIntPairs) EXPECT_EQ(pair.get(), pair.fresh) << pair.key;
    // Both volumes start at full, so a new profile is not silent.
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 1.0f);
    EXPECT_FLOAT_EQ(PrefsManager::GetClickVolume(), 1.0f);

    // The first row gets 101, the next 102 and so on. No two rows share a value and none equals a
    // default, so a value left by another row cannot pass.
    int value = 100;
    for (const IntPair& pair : kIntPairs) {
        pair.set(++value);
        // The fallback of -1 shows up if the setter wrote to some other key.
        EXPECT_EQ(SavedData::GetInt(pair.key, -1), value) << pair.key;
        // The way back: the negated value, -101 for the first row, goes straight into storage. The
        // getter must return it unchanged, which also shows that it reads the same key as the
        // setter and does not limit the range.
        SavedData::SetInt(pair.key, -value);
        EXPECT_EQ(pair.get(), -value) << pair.key;
    }
    PrefsManager::SetSound(0.2f);
    PrefsManager::SetClickVolume(0.6f);
    // The fallback 0.0 differs from the saved 0.2, so a wrong key cannot pass. These two keys hold
    // floats and so are left out of the integer table.
    EXPECT_FLOAT_EQ(SavedData::GetFloat("sounds", 0.0f), 0.2f);
    EXPECT_FLOAT_EQ(SavedData::GetFloat("Click", 0.0f), 0.6f);
}

// Game mode and current mode are two names for the one saved value under CheckCurrent, so setting
// either changes both. Giving one of them a key of its own would break callers that write by one
// name and read by the other.
TEST_F(PrefsManagerTest, BothModePairsShareOneKey) {
    PrefsManager::SetGameMode(2);
    EXPECT_EQ(PrefsManager::GetCurrentMode(), 2);
    PrefsManager::SetCurrentMode(5);
    EXPECT_EQ(PrefsManager::GetGameMode(), 5);
}

TEST_F(PrefsManagerTest, SettingCoinsKeepsTheBalanceAsSaved) {
    PrefsManager::SetCoinsValue(1250);
    // Checked before the getter is called, so it is SetCoinsValue itself that has to bring
    // currentcash up to date along with the saved value.
    EXPECT_EQ(PrefsManager::currentcash, 1250);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1250);
}

// The key is UnlockedPlayer followed by Player_Name, so each name has its own flag and the answer
// changes with the name that is set at the moment of the call.
TEST_F(PrefsManagerTest, UnlockedPlayerIsKeyedByThePlayersName) {
    EXPECT_FALSE(PrefsManager::UnlockedPlayer());
    PrefsManager::SetUnlockedPlayer(true);
    EXPECT_EQ(SavedData::GetInt("UnlockedPlayer", 0), 1) << "no name: the bare key";

    // Player_Name is static, so this redirects the calls below to UnlockedPlayerRex. The flag
    // saved under the bare key does not carry over, and Rex starts locked.
    PrefsManager::Player_Name = "Rex";
    EXPECT_FALSE(PrefsManager::UnlockedPlayer());
    SavedData::SetInt("UnlockedPlayerRex", 7);
    EXPECT_TRUE(PrefsManager::UnlockedPlayer()) << "any integer but 0";
    PrefsManager::SetUnlockedPlayer(false);
    // Locking writes a 0 and does not delete the key, or the fallback of -1 would come back.
    EXPECT_EQ(SavedData::GetInt("UnlockedPlayerRex", -1), 0);
}

}  // namespace
}  // namespace dv::test
