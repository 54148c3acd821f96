#include "platform/analytics/EventLog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"

namespace dv::platform {
namespace {

// A clock the test moves: UTC milliseconds.
struct TestClock {
    std::int64_t now = 1714564800000;  // 2024-05-01T12:00:00Z
    EventLog::Clock AsClock() {
        return [this] { return now; };
    }
};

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
    EXPECT_EQ(reader->LogId(), writer->LogId());
    EXPECT_EQ(reader->LogId().size(), 32u);
}

TEST(EventLog, UnsentGivesTheOldestFirstAndMarkSentTakesOnlyTheGivenIds) {
    test::TempDir dir("eventlog");
    auto log = EventLog::Open(dir.Path());
    for (int i = 0; i < 5; ++i) log->Append("analytics", "e" + std::to_string(i), {});

    EXPECT_EQ(IdsOf(log->Unsent(3)), (std::vector<std::int64_t>{1, 2, 3}));
    ASSERT_TRUE(log->MarkSent({1, 3}));
    EXPECT_EQ(IdsOf(log->Unsent(10)), (std::vector<std::int64_t>{2, 4, 5}));
    EXPECT_EQ(log->UnsentCount(), 3);
    const auto all = log->Read({});
    EXPECT_TRUE(all[0].sent);
    EXPECT_FALSE(all[1].sent);
    EXPECT_TRUE(all[2].sent);
}

TEST(EventLog, ReadFiltersByTimeAndNamePrefix) {
    test::TempDir dir("eventlog");
    TestClock clock;
    auto log = EventLog::Open(dir.Path(), clock.AsClock());
    for (const char* name : {"QX_LVL_Start1", "QX_BTN_PauseBtn", "QX_LVL_Fail1", "ad_impression"}) {
        log->Append("analytics", name, {});
        clock.now += 60'000;
    }
    // The filter is made in the loop: an array of filters draws a false "may be used
    // uninitialized" from GCC 12's optimiser.
    struct Case {
        std::optional<double> since;
        const char* namePrefix;
        std::vector<std::int64_t> ids;
    };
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

TEST(EventLog, DamagedFileIsSetAsideAndAFreshLogStarts) {
    test::TempDir dir("eventlog");
    {
        std::ofstream garbage(dir / "events.db", std::ios::binary);
        garbage << std::string(8192, 'z');
    }
    auto log = EventLog::Open(dir.Path());
    EXPECT_TRUE(log->IsPersistent());
    EXPECT_EQ(log->Append("analytics", "after", {}), 1);

    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("events.db.damaged-")) {
            ++asideFiles;
            EXPECT_EQ(entry.file_size(), 8192u) << "the old bytes are kept";
        }
    }
    EXPECT_EQ(asideFiles, 1);
}

}  // namespace
}  // namespace dv::platform
