#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>

#include "app/AutoplayBot.h"
#include "app/AutoplayPanels.h"
#include "app/AutoplayRow.h"

namespace dv {
class Engine;
}

namespace QX {
class GamePlayManager;
}

namespace dv::app {

// Plays levels of the scene "GamePlay" one after another with the built-in player, as the menu
// would start them: the profile's level index is set, the scene is loaded, and the level runs
// until its win or fail panel shows. A win is then taken through its panels (the reward dial,
// the gun progression, which advances the saved level) back to the main menu.
class AutoplayRun {
public:
    // ENGINE has started (the boot scene woke the profile).
    explicit AutoplayRun(Engine& running) : engine(running) {}

    // Runs HOOK after every frame the bot plays (a window shows the frame and takes its
    // events there).
    void AfterEachFrame(std::function<void()> hook) { afterFrame = std::move(hook); }

    // Plays COUNT levels from index FIRST (the index after 9 is 0, and the level multiplier
    // grows by 10 there) and prints the table to OUT. The process exit code: 0 when every
    // level reached its end or the game was asked to quit (a closed window), 4 when one ran
    // out of time or did not load (the run stops there).
    int Play(int first, int count, std::uint32_t seed, std::ostream& out);
    // One level at INDEX 0..9 from its load to its result panel.
    AutoplayRow PlayLevel(int index);

    // A level that has not ended after this much game time fails the run.
    static constexpr float kTimeoutSeconds = 180.0f;

private:
    bool LoadLevel(int index);
    void Frame();
    // Lets the bot play the loaded level until its result panel shows or time runs out.
    void PlayToResult(AutoplayRow& row);
    // Taps through the panels of a won level until it leaves for the menu; false when it did
    // not within a minute.
    bool LeaveWonLevel();
    static void AdvanceProfile(int index);
    // The number the level at INDEX shows: INDEX + LevelMultiplier + 1.
    static int ShownLevel(int index);
    // Won or lost once the level is over and its result panel shows.
    static bool ResultShown(const QX::GamePlayManager& level);
    static void ReadCounters(const QX::GamePlayManager& level, AutoplayRow& row);

    Engine& engine;
    AutoplayBot bot;
    AutoplayPanels panels;
    std::function<void()> afterFrame;
};

}  // namespace dv::app
