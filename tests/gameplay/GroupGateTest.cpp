/*
 * Checks how a group of opponents holds the player at a stop and lets the run go on once one kind
 * of unit is used up. The fixture adds a player on a rail, a kill bar and two groups to the flow
 * level. The tests report kills straight to a group's EnemyCountChecker, then follow the shared
 * kill bar, the hostage's speech, the bullets and the player's followOnPath. Game time is advanced
 * to just before and just after the 0.7 s delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/EnemyFillBar.h"
#include "tests/gameplay/FlowLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;
using QX::EnemyCountChecker;

// TYPE becomes the sole component, at index 0, where Hostage adds its field.
json Unit(const std::string& name, const std::string& type, json children = json::array()) {
    return {{"name", name},
            {"components", json::array({json::object({{"type", type}})})},
            {"children", std::move(children)}};
}

// The speech is referenced by its full path, so the hostage must be a direct child of a root
// object named GROUP.
json Hostage(const std::string& group) {
    json hostage = Unit("Hostage", "RefugeeController", json::array({{{"name", "Speech"}}}));
    hostage["components"][0]["DialoguePanel"] = {{"ref", group + "/Hostage/Speech"}};
    return hostage;
}

class GroupGateTest : public FlowLevel {
protected:
    // Group0 at stop 0: two soldiers, a droid, a hostage and two of its bullets in flight.
    // Group1 at stop 1: one soldier. The kill bar sums both.
    static json GroupObjects() {
        // The bullets are root objects that the group only refers to, not children, so they stay
        // apart from the units it lists. SetNum ties the group to a stop of the rail.
        json group0 = {
            {"name", "Group0"},
            {"components", json::array({json::object(
                               {{"type", "EnemyCountChecker"},
                                {"SetNum", 0},
                                {"bullets", json::array({json::object({{"ref", "Bullet1"}}),
                                                         json::object({{"ref", "Bullet2"}})})}})})},
            {"children",
             json::array({Unit("Soldier1", "EnemyController"), Unit("Soldier2", "EnemyController"),
                          Unit("Droid1", "DroidController"), Hostage("Group0")})}};
        json group1 = {
            {"name", "Group1"},
            {"components",
             json::array({json::object({{"type", "EnemyCountChecker"}, {"SetNum", 1}})})},
            {"children", json::array({Unit("Soldier3", "EnemyController")})}};
        json objects = PlayerObjects();
        // Elements of a braced list are const, so the loop copies each one and then moves the copy
        // into the array.
        for (json object :
             {Unit("KillBar", "EnemyFillBar"), group0, group1, json::object({{"name", "Bullet1"}}),
              json::object({{"name", "Bullet2"}})}) {
            objects.push_back(std::move(object));
        }
        return objects;
    }

    bool LoadGroups() { return LoadFlowLevel(0, 0, GroupObjects()); }
    static QX::PlayerController& Player() { return *On<QX::PlayerController>("Player"); }
    static EnemyCountChecker& Group(const std::string& name) {
        return *On<EnemyCountChecker>(name);
    }
    static int Kills() { return QX::EnemyFillBar::instance->count; }
};

TEST_F(GroupGateTest, GroupsListTheirChildrenAndAddThemToTheKillBar) {
    ASSERT_TRUE(LoadGroups());
    EXPECT_EQ(Group("Group0").Enemies.size(), 2u);
    EXPECT_EQ(Group("Group0").Droids.size(), 1u);
    EXPECT_EQ(Group("Group0").Refugees.size(), 1u);
    EXPECT_EQ(Group("Group1").Enemies.size(), 1u);
    // Two soldiers and a droid in Group0 plus one soldier in Group1 make 4; the hostage does not
    // count.
    EXPECT_EQ(QX::EnemyFillBar::instance->totalCount, 4);
    EXPECT_EQ(Kills(), 0);
}

struct KillCase {
    const char* name;
    std::vector<std::string> kills;  // units of Group0, each killed as its own kind
    std::vector<bool> counted;       // what each kill returned
    bool opens;
};

// One kind running out is enough: the gate opens with the droid left, or with both soldiers left.
// Each case loads the level again, so the kill bar starts from zero.
TEST_F(GroupGateTest, LastUnitOfAKindAtThePlayersStopOpensTheGate) {
    const KillCase cases[] = {
        {"both soldiers, the droid left", {"Soldier1", "Soldier2"}, {true, true}, true},
        {"the droid, soldiers left", {"Droid1"}, {true}, true},
        {"one soldier of two", {"Soldier1"}, {true}, false},
        {"the same soldier twice", {"Soldier1", "Soldier1"}, {true, false}, false},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadGroups());
        EnemyCountChecker& group = Group("Group0");
        std::vector<bool> counted;
        for (const std::string& unit : c.kills) {
            GameObject* object = Named(unit);
            // The name's prefix picks the kill method. In the last case the same soldier is
            // reported twice, and the second report must return false.
            counted.push_back(unit.starts_with("Droid") ? group.KillDroid(object, Player())
                                                        : group.KillSoldier(object, Player()));
        }
        EXPECT_EQ(counted, c.counted);
        // The bar follows the kills that were accepted: {true, false} gives 1, so a repeated
        // report does not move it.
        EXPECT_EQ(Kills(), static_cast<int>(std::count(counted.begin(), counted.end(), true)));
        EXPECT_EQ(Named("Speech")->ActiveSelf(), !c.opens) << "the hostage's speech closes";
        // The speech closes within the kill call itself, while the bullets are looked for after a
        // frame has passed.
        Frames(1);
        EXPECT_EQ(Named("Bullet1") == nullptr, c.opens) << "the group's bullets vanish";
        EXPECT_EQ(Named("Bullet2") == nullptr, c.opens);
        EXPECT_TRUE(group.bullets.empty() == c.opens);

        // The two waits bracket the delay: 0.6 s is short of 0.7 s, and 0.75 s in total is past
        // it.
        Seconds(0.6f);
        EXPECT_FALSE(Player().followOnPath) << "not before 0.7 s";
        Seconds(0.15f);
        EXPECT_EQ(Player().followOnPath, c.opens) << "the run resumes 0.7 s after the kill";
    }
}

TEST_F(GroupGateTest, GroupOfAnotherStopOpensWhenThePlayerStopsThere) {
    ASSERT_TRUE(LoadGroups());
    EXPECT_TRUE(Group("Group1").KillSoldier(Named("Soldier3"), Player()));
    EXPECT_EQ(Kills(), 1);
    // Longer than the 0.7 s delay, so a gate opened by mistake would show by now.
    Seconds(1.0f);
    EXPECT_FALSE(Player().followOnPath) << "the player stands at stop 0";
    EXPECT_NE(Named("Bullet1"), nullptr) << "Group0's bullets stay";
    EXPECT_TRUE(Named("Speech")->ActiveSelf());

    // The delay starts at the arrival, not at the kill: a full second has already passed since the
    // soldier fell, yet the player still waits at 0.6 s.
    Player().PlayerStop(1);
    Seconds(0.6f);
    EXPECT_FALSE(Player().followOnPath);
    Seconds(0.15f);
    EXPECT_TRUE(Player().followOnPath) << "an emptied group lets the player on after 0.7 s";
}

}  // namespace
}  // namespace dv::test
