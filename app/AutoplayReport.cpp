#include "app/AutoplayReport.h"

#include <cstdio>

namespace dv::app {

void AutoplayReport::Header(int firstIndex, int count, std::uint32_t seed) {
    out << "# autoplay: " << count << " level(s) from index " << firstIndex << ", seed " << seed
        << "\n# level = shown level number (index + LevelMultiplier + 1); seconds = game time"
           " from the start to the end of the level\n";
    char line[128];
    std::snprintf(line, sizeof line, "%5s %5s %-7s %8s %5s %5s %5s %5s\n", "level", "index",
                  "result", "seconds", "shots", "hits", "heads", "taken");
    out << line << std::flush;
}

void AutoplayReport::Add(const AutoplayRow& row) {
    allEnded = allEnded && row.ended;
    char line[128];
    std::snprintf(line, sizeof line, "%5d %5d %-7s %8.2f %5d %5d %5d %5d\n", row.level, row.index,
                  ResultName(row), static_cast<double>(row.seconds), row.shots, row.hits,
                  row.headHits, row.hitsTaken);
    out << line << std::flush;
}

void AutoplayReport::Stopped(const AutoplayRow& row) {
    out << "# stopped in level " << row.level << " (index " << row.index
        << "): the game was asked to quit\n"
        << std::flush;
}

const char* AutoplayReport::ResultName(const AutoplayRow& row) {
    if (!row.loaded) return "noload";
    if (!row.ended) return "timeout";
    return row.won ? "won" : "lost";
}

}  // namespace dv::app
