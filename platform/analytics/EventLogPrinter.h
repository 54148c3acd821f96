#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace dv::platform {

// Prints the event log for `dustvale events`, one row per record, oldest first:
// id, time (UTC, ISO), service, name, parameters (JSON), and "sent", "unsent" or "refused 400"
// (refused for good with that status), tab-separated.
class EventLogPrinter {
public:
    // Prints the log of PROFILEFOLDER to OUT. SINCE: empty, UTC seconds or an ISO date/time in
    // UTC ("2024-05-01", "2024-05-01T12:00:00Z"); NAMEPREFIX: empty or the start of the names
    // wanted. False with ERROR set for a SINCE that cannot be read. A missing log prints nothing
    // and is not created.
    static bool Print(const std::filesystem::path& profileFolder, std::string_view since,
                      std::string_view namePrefix, std::ostream& out, std::string& error);
};

}  // namespace dv::platform
