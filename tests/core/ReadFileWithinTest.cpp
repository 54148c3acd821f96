#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/ReadFileWithin.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

// SIZE bytes running through every byte value, NUL and 0xFF included.
std::string EveryByte(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    return bytes;
}

TEST(ReadFileWithin, ReadsUpToTheLimitByteForByteAndRefusesOneByteMore) {
    struct Case {
        const char* label;
        std::size_t size;
        std::size_t limit;
    };
    // The long cases span several of the pieces the reader takes at a time.
    const Case cases[] = {
        {"empty", 0, 0},
        {"at the limit", 100, 100},
        {"one over", 101, 100},
        {"long at", 200000, 200000},
        {"long over", 200001, 200000},
        {"far over", 300000, 1000},
    };
    test::TempDir dir("read-within");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string bytes = EveryByte(c.size);
        std::ofstream(dir / "file", std::ios::binary | std::ios::trunc) << bytes;
        std::string error;
        const std::optional<std::string> read = ReadFileWithin(dir / "file", c.limit, error);
        if (c.size <= c.limit) {
            ASSERT_TRUE(read.has_value()) << error;
            EXPECT_TRUE(*read == bytes);
        } else {
            EXPECT_FALSE(read.has_value());
            EXPECT_EQ(error, "is bigger than " + std::to_string(c.limit) + " bytes");
        }
    }
}

TEST(ReadFileWithin, AFileThatNeverEndsOrIsNotThereIsRefused) {
    std::string error;
    // /dev/zero says it is empty and never ends: only the count of bytes read stops it.
    EXPECT_FALSE(ReadFileWithin("/dev/zero", 1024 * 1024, error).has_value());
    EXPECT_EQ(error, "is bigger than 1048576 bytes");

    test::TempDir dir("read-within-missing");
    EXPECT_FALSE(ReadFileWithin(dir / "absent.json", 1024, error).has_value());
    EXPECT_EQ(error, "cannot be opened");
    error.clear();
    EXPECT_FALSE(ReadFileWithin(dir.Path(), 1024, error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace dv
