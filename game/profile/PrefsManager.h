/*
 * Gives typed access to saved values by turning each getter and setter pair into one read or write
 * of a text key. Whole numbers go through the private Int and Put, the two volumes go straight to
 * dv::SavedData. A getter carries its own default, which is what a profile without that key reads.
 * The only state held in memory is Player_Name, which selects the unlock key, and currentcash, a
 * copy refreshed by SetCoinsValue alone. The key texts are the link to existing profiles, so
 * changing one leaves the value saved under the old text unread.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/SavedData.h"

namespace QX {

// The older key table of the profile: static accessor pairs over single saved keys, read
// afresh on every call. Only the coin balance "COINSEARNED" is in use (the rewarded-advert
// glue); it is a balance of its own, apart from Controller's Cash and Gold.
class PrefsManager {
public:
    // Everything here is static, so no object is ever needed.
    PrefsManager() = delete;

    // Part of the key of UnlockedPlayer; empty unless set.
    static inline std::string Player_Name;
    // The coin balance as SetCoinsValue last read it back.
    static inline int currentcash = 0;

    // The coin balance, 0 on a fresh profile.
    static int GetCoinsValue() { return Int("COINSEARNED", 0); }
    // Saves the coin balance, then keeps what the store holds in currentcash.
    static void SetCoinsValue(int coinsValue);
    // Gems have no copy in memory as the coins do in currentcash, so each read goes to the store.
    static int GetGemsValue() { return Int("GEMSEARNED", 0); }
    static void SetGemsValue(int value) { Put("GEMSEARNED", value); }

    // "AdsCounter" is a different key from the "ShowAds" of GetAdValue, so writing one leaves the
    // other as it was.
    static int GetAds() { return Int("AdsCounter", 0); }
    static void SetAds(int value) { Put("AdsCounter", value); }
    static int GetFreeclaim() { return Int("Freeclaim", 0); }
    static void SetFreeClaim(int value) { Put("Freeclaim", value); }
    // "T_mode" stands apart from the other mode keys: "selectMode", "CheckCurrent" and "CoinMode"
    // each keep their own value.
    static int getMode() { return Int("T_mode", 0); }
    static void SetMode(int value) { Put("T_mode", value); }
    static int GetJetPower() { return Int("JetPower", 0); }
    // The extra p is only in the setter's name: this writes the same "JetPower" that GetJetPower
    // reads, and SetpHeliPower pairs with GetHeliPower in the same way.
    static void SetpJetPower(int value) { Put("JetPower", value); }
    static int GetHeliPower() { return Int("HeliPower", 0); }
    static void SetpHeliPower(int value) { Put("HeliPower", value); }
    static int GetFlyingControls() { return Int("FlyingControls", 0); }
    static void SetFlyingControls(int value) { Put("FlyingControls", value); }

    // There is no third test key: "pTwoTest" is followed by "pFourTest".
    static int GetpOneTest() { return Int("pOneTest", 0); }
    // Each test number has a key of its own, so setting one does not touch the others.
    static void SetpOneTest(int value) { Put("pOneTest", value); }
    static int GetpTwoTest() { return Int("pTwoTest", 0); }
    static void SetpTwoTest(int value) { Put("pTwoTest", value); }
    static int GetpFourTest() { return Int("pFourTest", 0); }
    static void SetpFourTest(int value) { Put("pFourTest", value); }
    static int GetpFiveTest() { return Int("pFiveTest", 0); }
    static void SetpFiveTest(int value) { Put("pFiveTest", value); }
    static int GetpSixTest() { return Int("pSixTest", 0); }
    static void SetpSixTest(int value) { Put("pSixTest", value); }
    static int GetpSevenTest() { return Int("pSevenTest", 0); }
    static void SetpSevenTest(int value) { Put("pSevenTest", value); }
    static int GetpEightTest() { return Int("pEightTest", 0); }
    static void SetpEightTest(int value) { Put("pEightTest", value); }
    static int GetpNineTest() { return Int("pNineTest", 0); }
    static void SetpNineTest(int value) { Put("pNineTest", value); }

    // The key's wording differs from the method names, so search for "Rewarded2xCoins" when
    // tracing the saved value.
    static int GetDoubleRewardedCoins() { return Int("Rewarded2xCoins", 0); }
    static void SetDoubleRewardedCoins(int value) { Put("Rewarded2xCoins", value); }
    static int GetActiveRobot() { return Int("activerobot", 0); }
    static void SetActiveRobot(int value) { Put("activerobot", value); }
    static int GetPrivacyPolicy() { return Int("policy", 0); }
    static void SetPrivacyPolicy(int value) { Put("policy", value); }
    // A fresh profile reads 1 here, not the 0 of the accessors around it, so 0 appears only after
    // it has been set.
    static int GetLevelMode() { return Int("selectMode", 1); }
    static void SetLevelMode(int value) { Put("selectMode", value); }
    // The methods are spelled with a double l but the key is "Controls"; correcting the method
    // names must not change the key.
    static int GetControlls() { return Int("Controls", 0); }
    static void SetControlls(int value) { Put("Controls", value); }

    // Volumes, 0 to 1.
    static float GetSound() { return dv::SavedData::GetFloat("sounds", 1.0f); }
    // Goes to SavedData directly because Put takes whole numbers and would cut 0.5 down to 0. The
    // value is not clamped here, so the caller keeps it within 0 to 1.
    static void SetSound(float value) { dv::SavedData::SetFloat("sounds", value); }
    // Kept under its own key, so turning "sounds" down does not lower the click volume.
    static float GetClickVolume() { return dv::SavedData::GetFloat("Click", 1.0f); }
    static void SetClickVolume(float value) { dv::SavedData::SetFloat("Click", value); }

    // Both mode pairs share one key, "CheckCurrent".
    static int GetGameMode() { return Int("CheckCurrent", 0); }
    // This also changes what GetCurrentMode returns: after SetGameMode(2) both getters give 2, and
    // a later SetCurrentMode(5) makes both give 5.
    static void SetGameMode(int value) { Put("CheckCurrent", value); }
    static int GetCurrentMode() { return Int("CheckCurrent", 0); }
    static void SetCurrentMode(int value) { Put("CheckCurrent", value); }
    static int GetCoinMode() { return Int("CoinMode", 0); }
    static void SetCoinMode(int value) { Put("CoinMode", value); }
    // A separate key from "CoinMode": setting either one does not set the other.
    static int GetUnlockCoinMode() { return Int("UnlockCoinMode", 0); }
    static void SetUnlockCoinMode(int value) { Put("UnlockCoinMode", value); }
    // Quality reads 3 until it is first set; a stored 0 is kept as 0 and does not fall back to 3.
    static int GetGameQuality() { return Int("Quality", 3); }
    static void SetGameQuality(int value) { Put("Quality", value); }

    // Level locks, 1 on a fresh profile.
    static int GetHorseLevelLocking() { return Int("HorseLevel", 1); }
    // The level setters store the value as given and do not keep the highest:
    // SetHorseLevelLocking(5) followed by SetHorseLevelLocking(2) leaves 2. A caller that must not
    // lose progress compares with the getter first.
    static void SetHorseLevelLocking(int value) { Put("HorseLevel", value); }
    static int GetLevelLocking() { return Int("UNLOCKLEVEL", 1); }
    static void SetLevelLocking(int value) { Put("UNLOCKLEVEL", value); }
    // Several of these keys are shorter than the method names: "Bike" here, then "Dino" and
    // "Parrot" below.
    static int GetLevelLocking_BikeAction() { return Int("Bike", 1); }
    static void SetLevelLocking_BikeAction(int value) { Put("Bike", value); }
    static int GetLevelLocking_RobotBattle() { return Int("RobotBattle", 1); }
    static void SetLevelLocking_RobotBattle(int value) { Put("RobotBattle", value); }
    static int GetLevelLocking_DinoAttack() { return Int("Dino", 1); }
    static void SetLevelLocking_DinoAttack(int value) { Put("Dino", value); }
    static int GetLevelLocking_ParrotCombat() { return Int("Parrot", 1); }
    static void SetLevelLocking_ParrotCombat(int value) { Put("Parrot", value); }
    static int GetLevelLocking_Bee() { return Int("Bee", 1); }
    static void SetLevelLocking_Bee(int value) { Put("Bee", value); }
    static int GetTransportLevelLocking() { return Int("Transport", 1); }
    static void SetTransportLevelLocking(int value) { Put("Transport", value); }
    static int GetLevelLocking_Tiger() { return Int("Tiger", 1); }
    static void SetLevelLocking_Tiger(int value) { Put("Tiger", value); }
    static int GetLevelLocking_FormulaCar() { return Int("Formulacar", 1); }
    static void SetLevelLocking_FormulaCar(int value) { Put("Formulacar", value); }
    static int GetLevelLocking_Career() { return Int("Career", 1); }
    static void SetLevelLocking_Career(int value) { Put("Career", value); }
    // "UNLOCKLEVELSNOW" and "UNLOCKLEVELDESERT" are whole keys of their own, not parts of
    // "UNLOCKLEVEL", so the three advance independently.
    static int GetSnowLevelLocking() { return Int("UNLOCKLEVELSNOW", 1); }
    static void SetSnowLevelLocking(int value) { Put("UNLOCKLEVELSNOW", value); }
    static int GetDesertLevelLocking() { return Int("UNLOCKLEVELDESERT", 1); }
    static void SetDesertLevelLocking(int value) { Put("UNLOCKLEVELDESERT", value); }

    static int GetAdValue() { return Int("ShowAds", 0); }
    static void SetAdValue(int value) { Put("ShowAds", value); }
    // The level starts at 1 while the selected player below starts at 0, so the two numbers must
    // not be treated as having the same base.
    static int GetCurrentLevel() { return Int("LEVEL", 1); }
    static void SetCurrentLevel(int value) { Put("LEVEL", value); }
    static int GetSelectedPlayerValue() { return Int("SELECTEDPlayer", 0); }
    static void SetSelectedPlayerValue(int value) { Put("SELECTEDPlayer", value); }

    // The numbered player states are not linked to UnlockedPlayer, whose key is built from
    // Player_Name: changing one kind does not update the other.
    static int GetPlayerOneState() { return Int("playerOne", 0); }
    static void SetPlayerOneState(int value) { Put("playerOne", value); }
    static int GetPlayerTwoState() { return Int("playerTwo", 0); }
    static void SetPlayerTwoState(int value) { Put("playerTwo", value); }
    static int GetPlayerThreeState() { return Int("playerThree", 0); }
    static void SetPlayerThreeState(int value) { Put("playerThree", value); }
    static int GetPlayerFourState() { return Int("playerFour", 0); }
    static void SetPlayerFourState(int value) { Put("playerFour", value); }
    // The fifth player's key is spelled "playerFIve" in saved profiles.
    static int GetPlayerFiveState() { return Int("playerFIve", 0); }
    static void SetPlayerFiveState(int value) { Put("playerFIve", value); }
    static int GetPlayerSixState() { return Int("playerSix", 0); }
    static void SetPlayerSixState(int value) { Put("playerSix", value); }
    static int GetPlayerSevenState() { return Int("playerSeven", 0); }
    static void SetPlayerSevenState(int value) { Put("playerSeven", value); }
    static int GetPlayerEightState() { return Int("playerEight", 0); }
    static void SetPlayerEightState(int value) { Put("playerEight", value); }
    static int GetPlayerNineState() { return Int("playerNine", 0); }
    static void SetPlayerNineState(int value) { Put("playerNine", value); }
    static int GetPlayerTenState() { return Int("playerTen", 0); }
    static void SetPlayerTenState(int value) { Put("playerTen", value); }
    static int GetPlayerElevenState() { return Int("playerEleven", 0); }
    static void SetPlayerElevenState(int value) { Put("playerEleven", value); }

    // Whether the player named Player_Name is unlocked: "UnlockedPlayer" + Player_Name.
    static bool UnlockedPlayer();
    // Set Player_Name first, as it is read at the moment of the call: with "Two" this writes
    // "UnlockedPlayerTwo", and with an empty name plain "UnlockedPlayer". The flag is stored as 1
    // or 0, and reading takes any nonzero number as true.
    static void SetUnlockedPlayer(bool value);

private:
    // The default comes from the calling getter, so getters that share a key must pass the same
    // one, as the two over "CheckCurrent" do with 0.
    static int Int(std::string_view key, int defaultValue) {
        return dv::SavedData::GetInt(key, defaultValue);
    }
    static void Put(std::string_view key, int value) { dv::SavedData::SetInt(key, value); }
};

}  // namespace QX
