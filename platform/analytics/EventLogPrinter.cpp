/*
 * Checks the start time before touching the log, then reads the matching records in one go and
 * writes each as a tab-separated row.
 */
#include "platform/analytics/EventLogPrinter.h"

#include "platform/analytics/EventLog.h"
#include "platform/analytics/UtcClock.h"

namespace dv::platform {

namespace {
std::string Delivery(const EventRecord& record) {
    // The refusal is tested first: a record with refusedStatus 400 prints as "refused 400",
    // whatever its sent flag says.
    if (record.refusedStatus != 0) return "refused " + std::to_string(record.refusedStatus);
    return record.sent ? "sent" : "unsent";
}
}  // namespace

bool EventLogPrinter::Print(const std::filesystem::path& profileFolder, std::string_view since,
                            std::string_view namePrefix, std::ostream& out, std::string& error) {
    EventLogFilter filter;
    filter.namePrefix = namePrefix;
    if (!since.empty()) {
        filter.since = UtcClock::Parse(since);
        if (!filter.since) {
            error = "--since takes UTC seconds or an ISO date such as 2024-05-01T12:00:00Z, not '" +
                    std::string(since) + "'";
            return false;
        }
    }
    std::error_code ec;
    // Open would create the folder and file, so a missing log ends here as success with no rows.
    // With ec given, a failed check counts as missing instead of throwing.
    if (!std::filesystem::exists(profileFolder / EventLog::kFileName, ec)) return true;
    const auto log = EventLog::Open(profileFolder);
    for (const auto& record : log->Read(filter)) {
        out << record.id << '\t' << UtcClock::Format(record.time) << '\t' << record.service << '\t'
            << record.name << '\t' << record.parameters << '\t' << Delivery(record) << '\n';
    }
    return true;
}

}  // namespace dv::platform
