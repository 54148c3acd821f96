/*
 * Checks the Controller as the keeper of the player's profile: its properties go straight to saved
 * keys, and its experience and level rules are computed from them. The requirement of a level is
 * level * LevelUpFactor + 100, with a default factor of 124, so level 1 needs 224, level 2 needs
 * 348 and level 3 needs 472. The tables of experience below rest on these numbers. Tests set the
 * level before the experience, because assigning experience may raise the level at once.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SavedData.h"
#include "game/profile/Controller.h"
#include "tests/support/GameServicesFixture.h"

namespace dv::test {
namespace {

using QX::Controller;

class ControllerStoreTest : public GameServicesFixture {
protected:
    Controller& controller = *Spawn<Controller>("Controller");
};

struct IntDefault {
    const char* property;
    std::function<int(const Controller&)> read;
    int expected;
};

TEST_F(ControllerStoreTest, FreshProfileReadsItsDefaults) {
    // RequiredXps is derived from the level: at the default level 1 it is 1 * 124 + 100 = 224.
    const IntDefault cases[] = {
        {"Gold", &Controller::Gold, 5},
        {"Cash", &Controller::Cash, 100},
        {"CurrentLevel", &Controller::CurrentLevel, 0},
        {"LevelMultiplier", &Controller::LevelMultiplier, 0},
        {"Progression", &Controller::Progression, 1},
        {"Damagelvl", &Controller::Damagelvl, 1},
        {"Zoomlvl", &Controller::Zoomlvl, 1},
        {"Xps", &Controller::Xps, 1},
        {"PlayerLevel", &Controller::PlayerLevel, 1},
        {"RequiredXps", &Controller::RequiredXps, 224},
        {"GetHaptics", &Controller::GetHaptics, 1},
        {"GoldAdCounter", &Controller::GoldAdCounter, 0},
        {"Energy", &Controller::Energy, 8},
        {"EnergyAdCounter", &Controller::EnergyAdCounter, 0},
        {"RewardDayBonus", &Controller::RewardDayBonus, 0},
        {"HealthKits", &Controller::HealthKits, 0},
        {"Grenade", &Controller::Grenade, 0},
        {"StartScreen", &Controller::StartScreen, 0},
    };
    for (const IntDefault& c : cases) EXPECT_EQ(c.read(controller), c.expected) << c.property;
    EXPECT_FLOAT_EQ(controller.GetMusic(), 0.3f);
    EXPECT_FLOAT_EQ(controller.GetClickSound(), 1.0f);
    EXPECT_TRUE(controller.IsFireMode());
    EXPECT_EQ(controller.GetCash(), "100");
    EXPECT_EQ(controller.CurrentLevel() + controller.LevelMultiplier() + 1, 1) << "shown level";
}

// Nothing is cached: a value saved under the key by anyone is what the next read answers, and
// what a write saves is in the file at once.
TEST_F(ControllerStoreTest, PropertiesReadAndWriteTheirKeysAtEveryCall) {
    struct Pair {
        const char* key;
        std::function<int(const Controller&)> read;
        std::function<void(Controller&, int)> write;
    };
    const Pair pairs[] = {
        {"DustvaleCurrentLevel", &Controller::CurrentLevel, &Controller::SetCurrentLevel},
        {"DustvaleLevelMultiplier", &Controller::LevelMultiplier, &Controller::SetLevelMultiplier},
        {"DustvaleProgression", &Controller::Progression, &Controller::SetProgression},
        {"DustvaleDamagelvl", &Controller::Damagelvl, &Controller::SetDamagelvl},
        {"DustvaleZoomlvl", &Controller::Zoomlvl, &Controller::SetZoomlvl},
        {"Gold", &Controller::Gold, &Controller::SetGold},
        {"Cash", &Controller::Cash, &Controller::SetCash},
        {"GoldAdCounter", &Controller::GoldAdCounter, &Controller::SetGoldAdCounter},
        {"Level", &Controller::PlayerLevel, &Controller::SetPlayerLevel},
        {"Haptics", &Controller::GetHaptics, &Controller::SetHaptics},
        {"Energy", &Controller::Energy, &Controller::SetEnergy},
        {"EnergyAdCounter", &Controller::EnergyAdCounter, &Controller::SetEnergyAdCounter},
        {"RewardDayBonus", &Controller::RewardDayBonus, &Controller::SetRewardDayBonus},
        {"HealthKits", &Controller::HealthKits, &Controller::SetHealthKits},
        {"Grenade", &Controller::Grenade, &Controller::SetGrenade},
    };
    for (const Pair& pair : pairs) {
        // 41 is saved without the controller's knowledge, which a cached value would miss; -7 then
        // goes the other way, through the setter.
        SavedData::SetInt(pair.key, 41);
        EXPECT_EQ(pair.read(controller), 41) << pair.key;
        pair.write(controller, -7);  // setters take any value, negative ones too
        EXPECT_EQ(SavedData::GetInt(pair.key, 0), -7) << pair.key;
    }
    controller.SetMusic(0.55f);
    controller.SetClickSound(0.25f);
    controller.SetIsFireMode(false);

    // The store is uninstalled before it is closed, so that SavedData does not point at a
    // destroyed one, and closed before the same file is opened again. What is read after that must
    // come from the file.
    SavedData::Install(nullptr);
    store.reset();
    store = KeyValueStore::Open(folder / "profile.db");
    SavedData::Install(store.get());
    EXPECT_EQ(controller.Cash(), -7) << "the write was in the file";
    EXPECT_FLOAT_EQ(controller.GetMusic(), 0.55f);
    EXPECT_FLOAT_EQ(controller.GetClickSound(), 0.25f);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(SavedData::GetInt("IsFireMode", -1), 0);
}

TEST_F(ControllerStoreTest, IsFireModeIsTrueOnlyForASavedOne) {
    // Just the number 1 counts as true, not every nonzero value.
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [saved, expected] : cases) {
        SavedData::SetInt("IsFireMode", saved);
        EXPECT_EQ(controller.IsFireMode(), expected) << saved;
    }
}

struct XpCase {
    int level;
    int assigned;
    int expectedXps;
    int expectedLevel;
};

TEST_F(ControllerStoreTest, SettingXpLevelsUpAsOftenAsTheRequirementIsCovered) {
    // Levels gained are the assigned amount divided by the requirement of the starting level, and
    // the remainder is kept. For 500 at level 1, 500 / 224 is 2 with 52 left, giving level 3,
    // although level 2 by itself would ask for 348.
    const XpCase cases[] = {
        {1, 230, 6, 2},   // 224 needed at level 1
        {1, 500, 52, 3},  // the same 224 twice: the level is raised only after
        {1, 223, 223, 1},
        {1, 224, 0, 2},
        {2, 348, 0, 3},
        {3, -40, -40, 3},  // unchecked
        // One division, not a pass per level: this once recursed ten million times.
        {1, INT_MAX, INT_MAX % 224, 1 + INT_MAX / 224},
    };
    for (const XpCase& c : cases) {
        controller.SetPlayerLevel(c.level);
        controller.SetXps(c.assigned);
        EXPECT_EQ(controller.Xps(), c.expectedXps) << c.assigned;
        EXPECT_EQ(controller.PlayerLevel(), c.expectedLevel) << c.assigned;
    }
}

TEST_F(ControllerStoreTest, XpWithARequirementOfNothingIsKeptWithoutLevellingUp) {
    controller.SetPlayerLevel(-1);  // -1 * 124 + 100: no requirement to cover, ever
    controller.SetXps(50);
    EXPECT_EQ(controller.Xps(), 50);
    EXPECT_EQ(controller.PlayerLevel(), -1);
    // The requirement is -24 here; progress is reported as 0 and not as the quotient of 50 and
    // -24.
    EXPECT_FLOAT_EQ(controller.LevelProgress(), 0.0f);
}

TEST_F(ControllerStoreTest, LevelProgressIsXpOverTheRequirement) {
    controller.SetPlayerLevel(2);
    controller.SetXps(87);
    EXPECT_EQ(controller.RequiredXps(), 348);
    EXPECT_FLOAT_EQ(controller.LevelProgress(), 0.25f);
}

TEST_F(ControllerStoreTest, GetLevelCountsTheRequirementsATotalReaches) {
    // The answer is the lowest level whose requirements, summed from level 1, cover the total. The
    // sums are 224, 572 and 1044, so 224 gives 1, 225 gives 2, and 1045 needs a fourth. Totals of
    // zero or less give 0.
    const std::pair<int, int> cases[] = {{0, 0},   {-5, 0},  {1, 1},    {224, 1}, {225, 2},
                                         {572, 2}, {573, 3}, {1044, 3}, {1045, 4}};
    for (const auto& [total, level] : cases) EXPECT_EQ(controller.getLevel(total), level) << total;
}

TEST_F(ControllerStoreTest, GetLevelEndsForFactorsWhoseRequirementsShrink) {
    // The sum can never reach 1000, so the count must stop at the first requirement that adds
    // nothing instead of waiting for the total.
    controller.LevelUpFactor = -60;  // requirements 40, -20: the second adds nothing
    EXPECT_EQ(controller.getLevel(1000), 1);
    // With 100 per level, 250 is covered by the third: 100, 200, 300.
    controller.LevelUpFactor = 0;  // 100 each
    EXPECT_EQ(controller.getLevel(250), 3);
}

TEST_F(ControllerStoreTest, CumulativeXpAddsTheRequirementsOfTheLevelsBelow) {
    struct Case {
        int level;
        int xps;
        int expected;
    };
    // The sum starts with level 0, which needs 100, and stops before the current level, whose own
    // share is the saved Xps: level 2 with no experience is 100 + 224 = 324.
    const Case cases[] = {
        {1, 1, 101}, {2, 0, 324},          {3, 10, 682},  // 100 + 224 + 348 + 10
        {0, 7, 7},   {100000, 0, INT_MAX},                // past what an int holds: it stops there
    };
    for (const Case& c : cases) {
        // Written straight to the keys, so the levelling up done by SetXps has no part in the
        // result.
        SavedData::SetInt("Level", c.level);
        SavedData::SetInt("Xps", c.xps);
        EXPECT_EQ(controller.getCamulativeXP(), c.expected) << c.level;
    }
}

TEST_F(ControllerStoreTest, AmountsAreGroupedByThreesFromTheRight) {
    // The sign is not counted as a digit, so "-123" gets no comma after it. Input without digits
    // comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},          {"12", "12"},          {"123", "123"},
        {"1000", "1,000"}, {"123456", "123,456"}, {"1234567", "1,234,567"},
        {"-123", "-123"},  {"-1000", "-1,000"},   {"-", "-"},
    };
    for (const auto& [amount, arranged] : cases)
        EXPECT_EQ(Controller::GetArrangeAmount(amount), arranged) << amount;

    const std::pair<int, const char*> balances[] = {
        {100, "100"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-2500, "-2,500"}};
    for (const auto& [balance, shown] : balances) {
        controller.SetCash(balance);
        controller.SetGold(balance);
        EXPECT_EQ(controller.GetCash(), shown);
        EXPECT_EQ(controller.GetGold(), shown);
    }
}

}  // namespace
}  // namespace dv::test
