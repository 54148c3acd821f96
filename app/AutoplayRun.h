#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <utility>

#include "app/AutoplayBot.h"
#include "app/AutoplayDriver.h"
#include "app/AutoplayLedger.h"
#include "app/AutoplayMenuVisits.h"
#include "app/AutoplayPanels.h"
#include "app/AutoplayRow.h"
#include "app/AutoplaySkill.h"

namespace dv {
class Engine;
}

namespace QX {
class GamePlayManager;
}

namespace dv::app {

// Plays the game from its start as a person would: the boot scene hands over to the menu, the
// play button starts the saved level, the built-in player plays it, the result's panels lead
// back to the menu, and every few levels it runs errands in the armoury and the store. Every
// action is a press on screen through the input system.
class AutoplayRun {
public:
    // ENGINE has started its boot scene; the built-in player plays with SKILL (the perfect
    // player's by default).
    explicit AutoplayRun(Engine& running, AutoplaySkill skill = {});

    // Runs HOOK after every frame the run plays (a window shows the frame and takes its events
    // there).
    void AfterEachFrame(std::function<void()> hook) { driver.AfterEachFrame(std::move(hook)); }

    // Plays COUNT levels, from the saved level or from index FIRST when given, and prints the
    // table and the cash taken to OUT; SEED also draws the run's choices (the dial's video). The
    // process exit code: 0 when every level reached its end or the game was asked to quit (a
    // closed window), 4 when one ran out of time, did not load or did not lead back to the menu.
    int Play(std::optional<int> first, int count, std::uint32_t seed, std::ostream& out);

    // A level that has not ended after this much game time fails the run.
    static constexpr float kTimeoutSeconds = 180.0f;
    // Errands in the armoury and the store before every third level.
    static constexpr int kErrandsEvery = 3;

private:
    // From the menu's play button back to the menu.
    AutoplayRow PlayLevel(bool takeDial);
    bool ReachMenu();
    // The row of the level the play button starts now: its index and shown number.
    static AutoplayRow UpcomingRow();
    bool StartLevel();
    // Lets the bot play the loaded level until its result panel shows or time runs out.
    void PlayToResult(AutoplayRow& row);
    bool LeaveLevel(AutoplayRow& row, bool takeDial);
    void BookLevel(AutoplayRow& row, int cashBefore);
    // Won or lost once the level is over and its result panel shows.
    static bool ResultShown(const QX::GamePlayManager& level);
    static void ReadCounters(const QX::GamePlayManager& level, AutoplayRow& row);

    AutoplayDriver driver;
    AutoplayBot bot;
    AutoplayPanels panels;
    AutoplayLedger ledger;
    AutoplayMenuVisits visits;
    std::mt19937 choices;
};

}  // namespace dv::app
