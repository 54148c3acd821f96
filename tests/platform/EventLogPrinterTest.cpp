/*
 * Checks the text listing of an event log: its row format, its filters by start time and name
 * prefix, and its handling of bad input or a missing file. SetUp writes three records with a clock
 * it controls and closes the log; Print then opens the directory by itself, as a separate tool
 * would. The expected ids 1 to 3 follow from the order of the appends.
 */
#include "platform/analytics/EventLogPrinter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/analytics/EventLog.h"
#include "tests/support/TempDir.h"

namespace dv::platform {
namespace {

class EventLogPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 2024-05-01T12:00:00Z, then one a day later, then one 30 s after that.
        std::int64_t now = 1714564800000;
        // The clock refers to a local variable, which is fine because the log is closed when SetUp
        // returns.
        auto log = EventLog::Open(dir.Path(), [&now] { return now; });
        log->Append("analytics", "QX_LVL_Start1", {});
        now += 86'400'000;
        log->Append("gameanalytics", "QX_LVL_Start1", {});
        log->MarkSent({1});
        now += 30'000;
        log->Append("analytics", "ad_impression", {{"value", 1.5}, {"currency", "USD"}});
    }

    std::string Print(std::string_view since, std::string_view prefix) {
        std::ostringstream out;
        std::string error;
        EXPECT_TRUE(EventLogPrinter::Print(dir.Path(), since, prefix, out, error)) << error;
        return out.str();
    }

    test::TempDir dir{"printer"};
};

TEST_F(EventLogPrinterTest, PrintsOneTabSeparatedRowPerRecord) {
    EXPECT_EQ(Print("", ""),
              "1\t2024-05-01T12:00:00.000Z\tanalytics\tQX_LVL_Start1\t{}\tsent\n"
              "2\t2024-05-02T12:00:00.000Z\tgameanalytics\tQX_LVL_Start1\t{}\tunsent\n"
              "3\t2024-05-02T12:00:30.000Z\tanalytics\tad_impression\t"
              "{\"value\":1.5,\"currency\":\"USD\"}\tunsent\n");
}

TEST_F(EventLogPrinterTest, RecordRefusedForGoodShowsTheStatusItWasRefusedWith) {
    // The temporary log is closed at the end of this statement, so the status is read back from
    // the file.
    EventLog::Open(dir.Path())->MarkRefused({3}, 413);
    EXPECT_EQ(Print("", "ad_"),
              "3\t2024-05-02T12:00:30.000Z\tanalytics\tad_impression\t"
              "{\"value\":1.5,\"currency\":\"USD\"}\trefused 413\n");
}

TEST_F(EventLogPrinterTest, SinceTakesSecondsOrAnIsoDateInUtc) {
    struct Case {
        const char* since;
        const char* prefix;
        const char* firstIds;  // the ids printed, in order
    };
    // 1714651200 is 2024-05-02T12:00:00Z, exactly the time of record 2; the bound is inclusive, so
    // it prints 2 and 3, and half a second more leaves 3. A bare date means midnight UTC, and
    // seconds may be left out.
    const Case cases[] = {
        {"1714651200", "", "23"},       {"1714651200.5", "", "3"},
        {"2024-05-02", "", "23"},       {"2024-05-02T12:00:01Z", "", "3"},
        {"2024-05-02 12:00", "", "23"}, {"2024-05-02T12:00:30.000Z", "", "3"},
        {"2024-04-30", "QX_", "12"},    {"", "ad_", "3"},
        {"2030-01-01", "", ""},
    };
    for (const Case& c : cases) {
        std::istringstream rows(Print(c.since, c.prefix));
        std::string ids;
        // Takes the text before the first tab of each row. The ids have one digit, so "23" can
        // only mean records 2 and 3.
        for (std::string row; std::getline(rows, row);) ids += row.substr(0, row.find('\t'));
        EXPECT_EQ(ids, c.firstIds) << "--since '" << c.since << "' --name '" << c.prefix << "'";
    }
}

TEST_F(EventLogPrinterTest, UnreadableSinceIsAnError) {
    // A month 13, an hour 25, trailing letters and a negative number are refused rather than read
    // in part. The error must quote the input, and no rows may be written.
    for (const char* since : {"yesterday", "2024-13-01", "2024-05-02T25:00", "12abc", "-5"}) {
        std::ostringstream out;
        std::string error;
        EXPECT_FALSE(EventLogPrinter::Print(dir.Path(), since, "", out, error)) << since;
        EXPECT_NE(error.find(since), std::string::npos) << error;
        EXPECT_TRUE(out.str().empty());
    }
}

// A missing log is not an error, and looking for it must not leave a new events.db behind.
TEST(EventLogPrinter, MissingLogPrintsNothingAndCreatesNothing) {
    test::TempDir dir("printer-empty");
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(EventLogPrinter::Print(dir.Path(), "", "", out, error));
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "events.db"));
}

}  // namespace
}  // namespace dv::platform
