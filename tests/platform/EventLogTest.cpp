/*
 * Tests the SQLite event log that keeps analytics events until they are sent. Records go in
 * through Append, come out through Read or Unsent, and leave the unsent set through MarkSent or
 * MarkRefused. Many tests close and reopen the log, or open it a second time, to prove that the
 * state is in the file and not just in the object. The rest covers filters, awkward text, a file
 * with an older table layout and a damaged file.
 */
#include "platform/analytics/EventLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/SqliteConnection.h"
#include "tests/support/TempDir.h"

namespace dv::platform {
namespace {

// A clock the test moves: UTC milliseconds.
struct TestClock {
    std::int64_t now = 1714564800000;  // 2024-05-01T12:00:00Z
    // The returned function holds a pointer to this object, so a TestClock must outlive the log
    // that uses it and must not be copied in between.
    EventLog::Clock AsClock() {
        return [this] { return now; };
    }
};

// Reduces records to their ids, keeping the order, so one comparison covers both selection and
// sequence.
std::vector<std::int64_t> IdsOf(const std::vector<EventRecord>& records) {
    std::vector<std::int64_t> ids;
    for (const auto& record : records) ids.push_back(record.id);
    return ids;
}

TEST(EventLog, AppendIsCommittedAtOnceForAnyOtherConnection) {
    test::TempDir dir("eventlog");
    TestClock clock;
    auto writer = EventLog::Open(dir.Path(), clock.AsClock());
    ASSERT_TRUE(writer->IsPersistent());
    EXPECT_EQ(writer->File(), dir.Path() / "events.db");
    const auto first = writer->Append("analytics", "ad_impression",
                                      {{"ad_platform", "Admob"}, {"value", 0.25}, {"count", 3}});
    // The clock counts milliseconds but records hold seconds: 1714564800000 + 1500 becomes
    // 1714564801.5. Halves are exact in a double, so the check below can use EXPECT_EQ.
    clock.now += 1500;
    const auto second = writer->Append("gameanalytics", "QX_BTN_PauseBtn", {});

    // A second connection, as another process would have, while the writer stays open.
    auto reader = EventLog::Open(dir.Path());
    const auto records = reader->Read({});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, first);
    EXPECT_LT(first, second);
    EXPECT_EQ(records[0].time, 1714564800.0);
    EXPECT_EQ(records[0].service, "analytics");
    EXPECT_EQ(records[0].name, "ad_impression");
    EXPECT_EQ(records[0].parameters, R"({"ad_platform":"Admob","value":0.25,"count":3})");
    EXPECT_FALSE(records[0].sent);
    EXPECT_EQ(records[1].time, 1714564801.5);
    EXPECT_EQ(records[1].parameters, "{}");
    // The id belongs to the file, not to the connection, so both logs must report the same one.
    EXPECT_EQ(reader->LogId(), writer->LogId());
    EXPECT_EQ(reader->LogId().size(), 32u);
}

TEST(EventLog, UnsentGivesTheOldestFirstAndMarkSentTakesOnlyTheGivenIds) {
    test::TempDir dir("eventlog");
    auto log = EventLog::Open(dir.Path());
    for (int i = 0; i < 5; ++i) log->Append("analytics", "e" + std::to_string(i), {});

    // The argument is a limit: five records are unsent, but the three oldest are returned.
    EXPECT_EQ(IdsOf(log->Unsent(3)), (std::vector<std::int64_t>{1, 2, 3}));
    // Skipping id 2 shows that marking goes by the listed ids and not by everything up to the
    // highest; 2, 4 and 5 remain.
    ASSERT_TRUE(log->MarkSent({1, 3}));
    EXPECT_EQ(IdsOf(log->Unsent(10)), (std::vector<std::int64_t>{2, 4, 5}));
    EXPECT_EQ(log->UnsentCount(), 3);
    const auto all = log->Read({});
    EXPECT_TRUE(all[0].sent);
    EXPECT_FALSE(all[1].sent);
    EXPECT_TRUE(all[2].sent);
}

TEST(EventLog, RefusedRecordsKeepTheirStatusAndAreNotOfferedAgain) {
    test::TempDir dir("eventlog");
    {
        // The block closes the log, so the checks after it see what was stored on disk.
        auto log = EventLog::Open(dir.Path());
        for (int i = 0; i < 5; ++i) log->Append("analytics", "e" + std::to_string(i), {});
        ASSERT_TRUE(log->MarkRefused({2, 3}, 400));
        ASSERT_TRUE(log->MarkSent({1}));
    }
    auto log = EventLog::Open(dir.Path());
    EXPECT_EQ(IdsOf(log->Unsent(10)), (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(log->UnsentCount(), 2);
    const auto all = log->Read({});
    ASSERT_EQ(all.size(), 5u);
    for (const auto& record : all) {
        SCOPED_TRACE(record.id);
        // A status of 0 means not refused. A refused record leaves the unsent set without counting
        // as sent.
        EXPECT_EQ(record.refusedStatus, record.id == 2 || record.id == 3 ? 400 : 0);
        EXPECT_EQ(record.sent, record.id == 1);
    }
}

// An events.db as written before records could be refused.
void WriteLogOfTheFirstLayout(const std::filesystem::path& file) {
    SqliteConnection old;
    ASSERT_EQ(old.Open(file.string()), 0);
    // This events table has no column for a refusal status, which the log has to add on opening.
    // Of the three rows, the first is sent and the other two are not.
    ASSERT_EQ(old.Exec("PRAGMA journal_mode = WAL;"
                       "CREATE TABLE events (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " time REAL NOT NULL, service TEXT NOT NULL, name TEXT NOT NULL,"
                       " params TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0);"
                       "CREATE INDEX events_unsent ON events (id) WHERE sent = 0;"
                       "CREATE TABLE log_meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                       "INSERT INTO log_meta VALUES ('log_id', '0123456789abcdef0123456789abcdef');"
                       "INSERT INTO events (time, service, name, params, sent) VALUES"
                       " (1714564800.0, 'analytics', 'QX_LVL_Start1', '{}', 1),"
                       " (1714564801.0, 'analytics', 'QX_LVL_Fail1', '{}', 0),"
                       " (1714564802.0, 'gameanalytics', 'QX_LVL_Fail1', '{\"level\":1}', 0);"),
              0)
        << old.ErrorMessage();
}

TEST(EventLog, LogFromTheFirstLayoutKeepsItsRecordsAndLearnsToRefuse) {
    test::TempDir dir("eventlog-old");
    WriteLogOfTheFirstLayout(dir.Path() / "events.db");
    // Twice: the second open finds the file already brought up to date.
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        auto log = EventLog::Open(dir.Path());
        ASSERT_TRUE(log->IsPersistent());
        EXPECT_EQ(log->LogId(), "0123456789abcdef0123456789abcdef");
        const auto all = log->Read({});
        // The first pass appends one record, so the second pass finds four instead of three.
        ASSERT_EQ(all.size(), open == 0 ? 3u : 4u);
        EXPECT_TRUE(all[0].sent);
        EXPECT_EQ(all[2].parameters, R"({"level":1})");
        EXPECT_EQ(all[2].time, 1714564802.0);
        if (open == 0) {
            EXPECT_EQ(IdsOf(log->Unsent(10)), (std::vector<std::int64_t>{2, 3}));
            ASSERT_TRUE(log->MarkRefused({2}, 422));
            // Ids go on from the three rows already in the table, so the new record gets 4.
            EXPECT_EQ(log->Append("analytics", "QX_LVL_Start2", {}), 4);
        } else {
            // The refusal stored in the first pass must survive the second open; a repeated
            // upgrade that reset the column would lose it.
            EXPECT_EQ(all[1].refusedStatus, 422);
            EXPECT_EQ(IdsOf(log->Unsent(10)), (std::vector<std::int64_t>{3, 4}));
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("events.db.damaged"))
            << "the old file was taken up, not set aside";
}

TEST(EventLog, ReadFiltersByTimeAndNamePrefix) {
    test::TempDir dir("eventlog");
    TestClock clock;
    auto log = EventLog::Open(dir.Path(), clock.AsClock());
    for (const char* name : {"QX_LVL_Start1", "QX_BTN_PauseBtn", "QX_LVL_Fail1", "ad_impression"}) {
        log->Append("analytics", name, {});
        // Puts the records one minute apart, so ids 1 to 4 have the times 1714564800, 860, 920 and
        // 980 by their last digits.
        clock.now += 60'000;
    }
    // The filter is made in the loop: an array of filters draws a false "may be used
    // uninitialized" from GCC 12's optimiser.
    struct Case {
        std::optional<double> since;
        const char* namePrefix;
        std::vector<std::int64_t> ids;
    };
    // The time bound is inclusive and the prefix is case-sensitive. With both given, a record has
    // to pass both: from 1714564860 on, "QX_LVL" leaves just record 3. A prefix longer than a name
    // doesn't match it.
    const Case cases[] = {
        {std::nullopt, "", {1, 2, 3, 4}},
        {1714564860.0, "", {2, 3, 4}},  // at the second record's time: included
        {1714564860.001, "", {3, 4}},
        {std::nullopt, "QX_LVL", {1, 3}},
        {std::nullopt, "qx_lvl", {}},  // names are matched as sent
        {1714564860.0, "QX_LVL", {3}},
        {std::nullopt, "ad_impression", {4}},
        {std::nullopt, "ad_impression_more", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdsOf(log->Read({c.since, c.namePrefix})), c.ids)
            << "since " << c.since.value_or(0) << ", prefix '" << c.namePrefix << "'";
    }
}

TEST(EventLog, SqlMetacharactersInNamesAndParametersAreKeptAsTextAndTouchNoTable) {
    std::string binary;
    // Holds the byte values 1 to 255 in a row, which is not valid UTF-8; zero is left out.
    for (int byte = 1; byte < 256; ++byte) binary += static_cast<char>(byte);
    const std::vector<std::string> names = {
        "'", "O'Brien", "'; DROP TABLE events; --", "x' OR '1'='1", "\"); DELETE FROM log_meta; --",
        "%", "_",       "?1 ?2 :name @name $name",  binary};
    test::TempDir dir("eventlog-sql");
    std::string logId;
    {
        auto log = EventLog::Open(dir.Path());
        logId = log->LogId();
        // Each text is used as service and as name, and its first character as a parameter key, so
        // it passes through several columns of the insert.
        for (const std::string& name : names)
            log->Append(name, name,
                        {{"note", "'; DROP TABLE log_meta; --"}, {name.substr(0, 1), 1LL}});
    }
    auto log = EventLog::Open(dir.Path());
    EXPECT_EQ(log->LogId(), logId);
    const auto records = log->Read({});
    ASSERT_EQ(records.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].substr(0, 40));
        EXPECT_EQ(records[i].service, names[i]);
        EXPECT_EQ(records[i].name, names[i]);
        EXPECT_EQ(nlohmann::json::parse(records[i].parameters, nullptr, false)["note"],
                  "'; DROP TABLE log_meta; --");
        // A prefix is matched as text: "%" and "_" are no wildcards, a quote ends nothing.
        std::vector<std::int64_t> expected;
        // Some names begin with others, so the expected ids are worked out here: the prefix "'"
        // matches records 1 and 3. If "%" worked as a wildcard, it would return all nine.
        for (const auto& record : records)
            if (record.name.starts_with(names[i])) expected.push_back(record.id);
        EXPECT_EQ(IdsOf(log->Read({std::nullopt, names[i]})), expected);
    }
    // Looks at the file through plain SQLite, without the log's own code in between.
    SqliteConnection raw;
    ASSERT_EQ(raw.Open((dir.Path() / "events.db").string()), 0);
    std::string tables;
    ASSERT_EQ(raw.QueryText("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
                            "WHERE type = 'table' ORDER BY name)",
                            tables),
              0);
    // SQLite creates sqlite_sequence by itself for a table with AUTOINCREMENT. The inner query
    // sorts the names, so the joined text is predictable.
    EXPECT_EQ(tables, "events,log_meta,sqlite_sequence");
    std::string integrity;
    ASSERT_EQ(raw.QueryText("PRAGMA integrity_check", integrity), 0);
    EXPECT_EQ(integrity, "ok");
}

TEST(EventLog, DamagedFileIsSetAsideAndAFreshLogStarts) {
    test::TempDir dir("eventlog");
    {
        // The block closes the stream, so all 8192 bytes are on disk before the log opens the
        // file. They don't begin with SQLite's file header, so it can't be opened as a database.
        std::ofstream garbage(dir / "events.db", std::ios::binary);
        garbage << std::string(8192, 'z');
    }
    auto log = EventLog::Open(dir.Path());
    EXPECT_TRUE(log->IsPersistent());
    // Id 1 shows that numbering starts again in a new file.
    EXPECT_EQ(log->Append("analytics", "after", {}), 1);

    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const auto name = entry.path().filename().string();
        // The damaged file is renamed with a suffix after this prefix. There must be exactly one,
        // with its size unchanged.
        if (name.starts_with("events.db.damaged-")) {
            ++asideFiles;
            EXPECT_EQ(entry.file_size(), 8192u) << "the old bytes are kept";
        }
    }
    EXPECT_EQ(asideFiles, 1);
}

}  // namespace
}  // namespace dv::platform
