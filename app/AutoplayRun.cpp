/*
 * Plays a number of levels in a row from the main menu, reports each and returns 0 or 4 for the
 * run. A round waits for the menu, at times runs the errands there, starts a level, lets the bot
 * tap while the driver steps the frames, and presses its way back once a result shows. The errands
 * and the levels book into one ledger, whose starting cash is read before the first frame is run,
 * so its sum can be held against the final balance.
 */
#include "app/AutoplayRun.h"

#include <optional>
#include <utility>

#include "app/AutoplayMenu.h"
#include "app/AutoplayReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/Controller.h"

namespace dv::app {

namespace {
constexpr const char* kLevelScene = "GamePlay";
// The splash, or a loading screen's bar, takes a few seconds at most.
constexpr float kLoadSeconds = 15.0f;

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->ActiveInHierarchy();
}

QX::Controller* Profile() {
    return QX::Controller::Instance.Get();
}

int HeldCash() {
    return Profile() != nullptr ? Profile()->Cash() : 0;
}
}  // namespace

AutoplayRun::AutoplayRun(Engine& running, AutoplaySkill skill)
    : driver(running), bot(std::move(skill)), panels(driver), visits(driver, ledger) {}

int AutoplayRun::Play(std::optional<int> first, int count, std::uint32_t seed, std::ostream& out) {
    AutoplayReport report(out);
    // The same seed gives the same dial choices, one draw for each level played.
    choices.seed(seed);
    // Past this check UpcomingRow and BookLevel use the profile without testing it again.
    if (Profile() == nullptr) {
        spdlog::error("Autoplay: no Controller woke in the boot scene; no level can start");
        return 4;
    }
    // What choosing a level would leave behind: the saved index the play button starts.
    if (first) Profile()->SetCurrentLevel(*first);
    report.Header(Profile()->CurrentLevel(), count, seed, bot.Skill());
    ledger.startCash = HeldCash();
    bool menuReached = true;
    for (int played = 0; played < count && !driver.Stopped(); ++played) {
        menuReached = ReachMenu();
        if (!menuReached) break;
        // Errands come between levels, not before the first: if kErrandsEvery were 3, they would
        // precede the fourth level, where played is 3.
        if (played > 0 && played % kErrandsEvery == 0) {
            visits.VisitArmoury();
            visits.VisitStore();
        }
        const AutoplayRow row = PlayLevel(choices() % 2 == 0);
        // A level cut short by a quit gets no row, which would call it a timeout.
        if (!row.ended && driver.Stopped()) break;
        report.Add(row);
        // The next level can start only from the menu, so the run ends here, after the row is
        // printed.
        if (!row.ended || !row.backInMenu) break;
    }
    report.Cash(ledger, HeldCash());
    // Closing the window ends the run: the level it cut short has no result.
    if (driver.Stopped()) {
        report.Stopped(UpcomingRow());
        return 0;
    }
    // A lost level still counts as ended, so a run of losses that led back to the menu returns 0.
    return menuReached && report.AllEnded() ? 0 : 4;
}

AutoplayRow AutoplayRun::UpcomingRow() {
    AutoplayRow row;
    row.index = Profile()->CurrentLevel();
    // Index 3 with a multiplier of 10 is shown as level 14.
    row.level = row.index + Profile()->LevelMultiplier() + 1;
    return row;
}

bool AutoplayRun::ReachMenu() {
    if (driver.FramesUntil(AutoplayMenu::Reached, kLoadSeconds)) return true;
    if (!driver.Stopped()) spdlog::error("Autoplay: the main menu did not come up");
    return false;
}

AutoplayRow AutoplayRun::PlayLevel(bool takeDial) {
    // Taken before the play, so the row keeps the index the level started with, whatever the
    // result does to the saved one.
    AutoplayRow row = UpcomingRow();
    row.tookDial = takeDial;
    const int cashBefore = HeldCash();
    // Must come before the level's first BeforeFrame: it sets the opening pause and drops the last
    // level's player and HUD.
    bot.Reset();
    row.loaded = StartLevel();
    if (row.loaded) PlayToResult(row);
    if (row.ended) row.backInMenu = LeaveLevel(row, takeDial);
    BookLevel(row, cashBefore);
    return row;
}

bool AutoplayRun::StartLevel() {
    if (!driver.PressWhenShown("MainScreen/PlayButton")) return false;
    const bool loaded = driver.FramesUntil(
        [this] {
            // The scene's name is not enough: PlayToResult gives up on the first frame without a
            // GamePlayManager.
            return driver.GetEngine().Scenes().Active().Name() == kLevelScene &&
                   QX::GamePlayManager::Instance;
        },
        kLoadSeconds);
    if (!loaded) spdlog::error("Autoplay: the play button did not start the level");
    return loaded;
}

void AutoplayRun::PlayToResult(AutoplayRow& row) {
    Engine& engine = driver.GetEngine();
    Input& input = *engine.GetSystem<Input>();
    const double start = engine.GetTime().PreciseGameTime();
    // The moment GameEnd is first seen, kept apart from the later one when the panel shows: a
    // start at 2.0, GameEnd at 42.0 and a panel at 43.5 give 40.0 seconds. Without a GameEnd the
    // time up to the last frame counts.
    std::optional<double> end;
    const int frames = static_cast<int>(kTimeoutSeconds) * AutoplayDriver::kFramesPerSecond;
    for (int frame = 0; frame < frames && !driver.Stopped(); ++frame) {
        // The tap is queued ahead of the frame that is to handle it.
        bot.BeforeFrame(input);
        driver.Frame();
        const QX::GamePlayManager* level = QX::GamePlayManager::Instance.Get();
        if (level == nullptr) break;  // the level left its scene
        if (!end && level->currentGameState == QX::GameState::GameEnd)
            end = engine.GetTime().PreciseGameTime();
        if (end && ResultShown(*level)) {
            row.ended = true;
            row.won = Shown(level->WinPanel);
            // Read while the level's objects still exist, before the way back to the menu is
            // pressed.
            ReadCounters(*level, row);
            break;
        }
    }
    row.seconds = static_cast<float>(end.value_or(engine.GetTime().PreciseGameTime()) - start);
}

bool AutoplayRun::LeaveLevel(AutoplayRow& row, bool takeDial) {
    bool back = false;
    if (row.won) {
        back = panels.LeaveWonLevel(takeDial);
        // Holds this level's answer only after LeaveWonLevel, which clears it and sets it anew.
        row.gunOffered = panels.GunOffered();
    } else if (driver.PressWhenShown("FailPanel/RestartButton")) {
        // RETRY: the menu's play button starts the same level again.
        back = driver.FramesUntil(AutoplayMenu::Reached, kLoadSeconds);
    }
    if (!back) spdlog::error("Autoplay: level {} did not lead back to the menu", row.level);
    return back;
}

// Runs after LeaveLevel, so that cash paid on the panels is in the balance. From 100 to 450 with a
// reward of 100, the bonus is 250, and the ledger's expected sum grows by the full 350. A level
// that was not won, or an index outside the table, keeps reward 0, and the whole change is booked
// as bonus.
void AutoplayRun::BookLevel(AutoplayRow& row, int cashBefore) {
    const auto& levels = Profile()->levelData.Levels;
    if (row.won && row.index >= 0 && row.index < static_cast<int>(levels.size()))
        row.reward = levels[static_cast<std::size_t>(row.index)].Reward;
    ledger.levelRewards += row.reward;
    row.bonus = HeldCash() - cashBefore - row.reward;
    ledger.Book(row.bonus);
    row.cash = HeldCash();
    row.gold = Profile()->Gold();
}

bool AutoplayRun::ResultShown(const QX::GamePlayManager& level) {
    return Shown(level.WinPanel) || Shown(level.GameFailPanel);
}

void AutoplayRun::ReadCounters(const QX::GamePlayManager& level, AutoplayRow& row) {
    row.shots = level.NumberOfShotsFired;
    row.hits = level.NumberOfShotsHit;
    row.headHits = level.NumberOfHeadShotsHit;
    if (const auto* player = Object::FindObjectOfType<QX::PlayerController>())
        row.hitsTaken = player->damageCount;
}

}  // namespace dv::app
