#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "engine/storage/KeyValueStore.h"
#include "tests/storage/Pipe.h"
#include "tests/storage/SqliteFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

class KeyValueStoreProcessTest : public ::testing::Test {
protected:
    test::TempDir dir{"process"};
    std::filesystem::path file = dir / "profile.db";
};

// Counts up from what the file holds, one value of each type per step, reporting each step
// once all its sets have returned; never stops on its own.
int CountUntilKilled(const std::filesystem::path& file, test::Pipe& acks) {
    acks.CloseReadEnd();
    auto store = KeyValueStore::Open(file);
    for (int step = store->GetInt("Counter") + 1;; ++step) {
        store->SetInt("Counter", step);
        store->SetFloat("Half", static_cast<float>(step) * 0.5f);
        store->SetString("Label", std::to_string(step));
        if (!acks.Write(step)) return 1;
    }
}

TEST_F(KeyValueStoreProcessTest, EverySetThatReturnedSurvivesAKilledProcess) {
    int lastAcked = 0;
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::Pipe acks;
        test::ChildProcess child([&] { return CountUntilKilled(file, acks); });
        acks.CloseWriteEnd();
        // Each round kills the writer at a different point, mostly in the middle of a set.
        const int target = lastAcked + 3 * round;
        while (lastAcked < target) {
            const auto ack = acks.Read();
            ASSERT_TRUE(ack.has_value()) << "the writer stopped before being killed";
            lastAcked = *ack;
        }
        child.Kill();
        const int status = child.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        auto store = KeyValueStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        // The writer may have got one step further than its last report, never less.
        EXPECT_GE(store->GetInt("Counter"), lastAcked);
        EXPECT_GE(store->GetFloat("Half"), static_cast<float>(lastAcked) * 0.5f);
        EXPECT_GE(std::stoi(store->GetString("Label", "0")), lastAcked);
        lastAcked = store->GetInt("Counter");
    }
    EXPECT_EQ(test::SqliteFile::Text(file, "PRAGMA integrity_check"), "ok");
}

constexpr int kKeysPerWriter = 300;

std::string WriterKey(char writer, int i) {
    return std::string(1, writer) + "-" + std::to_string(i);
}

int WriterValue(char writer, int i) {
    return writer * 100000 + i;
}

// Waits for the start signal, then writes its keys and reads each back through its own store.
int WriteKeys(const std::filesystem::path& file, char writer, test::Pipe& start) {
    start.CloseWriteEnd();
    start.WaitForClose();
    auto store = KeyValueStore::Open(file);
    if (!store->IsPersistent()) return 2;
    for (int i = 0; i < kKeysPerWriter; ++i) {
        store->SetInt(WriterKey(writer, i), WriterValue(writer, i));
        store->SetString(WriterKey(writer, i) + "/name", WriterKey(writer, i));
        if (store->GetInt(WriterKey(writer, i)) != WriterValue(writer, i)) return 3;
    }
    return 0;
}

TEST_F(KeyValueStoreProcessTest, TwoProcessesWritingAtOnceKeepEveryValueAndASoundFile) {
    // Neither finds a file: both also race to create it.
    test::Pipe start;
    test::ChildProcess a([&] { return WriteKeys(file, 'A', start); });
    test::ChildProcess b([&] { return WriteKeys(file, 'B', start); });
    start.CloseWriteEnd();
    for (auto* child : {&a, &b}) {
        const int status = child->Wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    EXPECT_EQ(test::SqliteFile::Text(file, "PRAGMA integrity_check"), "ok");
    auto store = KeyValueStore::Open(file);
    for (char writer : {'A', 'B'})
        for (int i = 0; i < kKeysPerWriter; ++i) {
            ASSERT_EQ(store->GetInt(WriterKey(writer, i)), WriterValue(writer, i));
            ASSERT_EQ(store->GetString(WriterKey(writer, i) + "/name"), WriterKey(writer, i));
        }
}

}  // namespace
}  // namespace dv
