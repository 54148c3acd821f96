/*
 * Prints a run as a text table, with remarks on lines that start with #. Header comes first, then
 * one Add per level; the field widths of their two formats must match or the columns drift apart.
 * Add also keeps the verdict that AllEnded returns.
 */
#include "app/AutoplayReport.h"

#include <cstdio>

#include "app/AutoplayLedger.h"

namespace dv::app {

void AutoplayReport::Header(int firstIndex, int count, std::uint32_t seed,
                            const AutoplaySkill& skill) {
    out << "# autoplay: " << count << " level(s) from index " << firstIndex << ", seed " << seed;
    // The default player goes unnamed, as its runs always have.
    if (skill.name != AutoplaySkill::kPerfect) out << ", " << skill.name << " bot";
    out << "\n# level = shown level number (index + LevelMultiplier + 1); seconds = game time"
           " from the start to the end of the level; dial = the win panel's video watched;"
           " gun = the progression offered its special weapon; reward, bonus = cash of the level "
           "and"
           " of the dial; cash, gold = back in the menu\n";
    char line[160];
    std::snprintf(line, sizeof line, "%5s %5s %-7s %8s %5s %5s %5s %5s %4s %4s %6s %6s %7s %6s\n",
                  "level", "index", "result", "seconds", "shots", "hits", "heads", "taken", "dial",
                  "gun", "reward", "bonus", "cash", "gold");
    out << line << std::flush;
}

void AutoplayReport::Add(const AutoplayRow& row) {
    // One level that timed out or did not get back to the menu makes this false for good; a lost
    // level that led back keeps it true.
    allEnded = allEnded && row.ended && row.backInMenu;
    char line[160];
    std::snprintf(line, sizeof line, "%5d %5d %-7s %8.2f %5d %5d %5d %5d %4s %4s %6d %6d %7d %6d\n",
                  row.level, row.index, ResultName(row), static_cast<double>(row.seconds),
                  row.shots, row.hits, row.headHits, row.hitsTaken,
                  row.won ? (row.tookDial ? "yes" : "no") : "-", row.gunOffered ? "yes" : "-",
                  row.reward, row.bonus, row.cash, row.gold);
    out << line << std::flush;
}

void AutoplayReport::Stopped(const AutoplayRow& row) {
    out << "# stopped in level " << row.level << " (index " << row.index
        << "): the game was asked to quit\n"
        << std::flush;
}

// With 100 at the start, 50 of rewards, 30 of other gains and 20 spent, the sum reads 160; a
// profile that holds something else had cash move without being booked.
void AutoplayReport::Cash(const AutoplayLedger& ledger, int finalCash) {
    out << "# cash: " << ledger.startCash << " at the start + " << ledger.levelRewards
        << " level rewards + " << ledger.otherGains << " dial, gifts and packs - " << ledger.spent
        << " spent = " << ledger.Expected() << "; the profile holds " << finalCash << "\n"
        << std::flush;
}

const char* AutoplayReport::ResultName(const AutoplayRow& row) {
    // Tested first, since a level that did not load has ended false as well and would read as a
    // timeout.
    if (!row.loaded) return "noload";
    if (!row.ended) return "timeout";
    return row.won ? "won" : "lost";
}

}  // namespace dv::app
