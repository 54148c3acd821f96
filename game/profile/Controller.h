#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"
#include "game/profile/Pack.h"
#include "game/profile/PackType.h"
#include "game/profile/StatsName.h"
#include "game/profile/bl_LevelData.h"

namespace QX {

// The saved profile and the economy operations every screen shares. Each property reads or
// writes one saved key at the moment of the call (nothing is cached, nothing is range-checked);
// booleans are saved as 1 and 0. One instance lives for the whole run, reached through Instance.
class Controller : public dv::Behaviour {
public:
    // The live profile store: the first Controller to wake; later ones remove their object.
    static dv::Ref<Controller> Instance;
    // Prefix of the level and upgrade keys ("DustvaleCurrentLevel").
    static constexpr std::string_view game = "Dustvale";

    bl_LevelData levelData;
    std::vector<Pack> Packs;
    // XP between player levels: level L needs L * LevelUpFactor + 100.
    int LevelUpFactor = 124;
    // The callback of the last rewarded-video request; kept after it ran.
    std::function<void(bool)> customActionVideo;

    static void Describe(dv::FieldTable<Controller>& f);

    // Level index 0..9 of the level to play; the shown number is this + LevelMultiplier + 1.
    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    // Grows by 10 each time CurrentLevel wraps from 9 to 0.
    int LevelMultiplier() const;
    void SetLevelMultiplier(int value);
    // The next level: CurrentLevel + 1, or 0 with LevelMultiplier + 10 once it would reach 10.
    void AdvanceLevel();
    int Progression() const;
    void SetProgression(int value);
    int Damagelvl() const;
    void SetDamagelvl(int value);
    int Zoomlvl() const;
    void SetZoomlvl(int value);

    int Gold() const;
    void SetGold(int value);
    int Cash() const;
    void SetCash(int value);
    // The balances as shown: 1234567 reads "1,234,567".
    std::string GetGold() const;
    std::string GetCash() const;
    int GoldAdCounter() const;
    void SetGoldAdCounter(int value);

    // XP toward the next player level. Setting it levels up as often as the value covers the
    // requirement of the current level, keeping the remainder.
    int Xps() const;
    void SetXps(int value);
    int PlayerLevel() const;
    void SetPlayerLevel(int value);
    // PlayerLevel * LevelUpFactor + 100 (224 at level 1).
    int RequiredXps() const;
    // Xps / RequiredXps, 0..1 while below the requirement.
    float LevelProgress() const;
    // Total XP: Xps plus the requirements of every level below the current one.
    int getCamulativeXP() const;
    // The player level a total of XP reaches: 224 gives 1, 225 gives 2; 0 for 0 or less.
    int getLevel(int totalXps) const;

    // Settings: music and effect volumes 0..1, haptics on when 1.
    float GetMusic() const;
    void SetMusic(float value);
    float GetClickSound() const;
    void SetClickSound(float value);
    int GetHaptics() const;
    void SetHaptics(int value);

    int Energy() const;
    void SetEnergy(int value);
    int EnergyAdCounter() const;
    void SetEnergyAdCounter(int value);
    int RewardDayBonus() const;
    void SetRewardDayBonus(int value);
    // True only when the saved integer is exactly 1 (the default).
    bool IsFireMode() const;
    void SetIsFireMode(bool value);
    int HealthKits() const;
    void SetHealthKits(int value);
    int Grenade() const;
    void SetGrenade(int value);
    int StartScreen() const { return 0; }

    // Asks for a rewarded video for PLACEMENT ("OnZoomUpgrade"); RESULT replaces any pending
    // callback and later gets true when the reward was earned. Never called when no video plays.
    void RewardedVideo(std::function<void(bool)> result, std::string_view placement);
    // The advert layer's outcome: runs the pending callback with VALUE and reports it.
    void ActionVideo(bool value);

    // Shows the main menu's dialog; does nothing while no menu is alive.
    void ShowDialog(std::string_view title, std::string_view msg, std::string_view buttonTitle,
                    std::function<void(bool)> buttonCall, bool showCoinsIcon);

    // AMOUNT ("1234567") with "," between groups of three from the right: "1,234,567". A leading
    // minus sign stays outside the groups: "-1,000".
    static std::string GetArrangeAmount(std::string_view amount);

    // Videos watched toward the advert-priced pack TYPE; 0 (and no write) outside Gold_1..Cash_6.
    int GetAdCounter(PackType type) const;
    void SetAdCounter(PackType type, int val);

    // The counter STATS, 0 on a fresh profile; 0 (and no write) for a value outside the enum.
    int Stats(StatsName stats) const;
    // Adds VALUE to the counter STATS.
    void Stats(StatsName stats, int value);

    // Applies the saved music volume, haptics switch and effects volume to the sound system.
    void SetSettings();

protected:
    void Awake() override;
    void Start() override;

private:
    static std::string Key(std::string_view name);
    // PlayerLevel * LevelUpFactor + 100 without wrapping.
    long long Requirement() const;
    void ReportVideo(std::string_view placement) const;
};

}  // namespace QX
