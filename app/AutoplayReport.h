#pragma once

#include <cstdint>
#include <ostream>

#include "app/AutoplayRow.h"
#include "app/AutoplaySkill.h"

namespace dv::app {

struct AutoplayLedger;

// The table the built-in player prints: a header naming the columns, then one row per level as
// it ends, flushed so a watcher sees each level at once, and the cash the run took.
class AutoplayReport {
public:
    explicit AutoplayReport(std::ostream& stream) : out(stream) {}

    // The run's first index, number of levels, seed and bot (unless perfect), and the column
    // names.
    void Header(int firstIndex, int count, std::uint32_t seed, const AutoplaySkill& skill);
    void Add(const AutoplayRow& row);
    // A comment line in place of the row of a level left before its end (the window closed).
    void Stopped(const AutoplayRow& row);
    // The cash the run booked against what the profile holds: "# cash: 100 at the start + ...".
    void Cash(const AutoplayLedger& ledger, int finalCash);
    // True while every level added so far reached its end and led back to the menu.
    bool AllEnded() const { return allEnded; }

    // "won", "lost", "timeout" or "noload".
    static const char* ResultName(const AutoplayRow& row);

private:
    std::ostream& out;
    bool allEnded = true;
};

}  // namespace dv::app
