/*
 * Checks the size limit of JsonFile::Read from both sides, with a file one byte too big and one
 * exactly at the limit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/sceneio/JsonFile.h"
#include "tests/support/TempDir.h"

namespace dv::test {
namespace {

TEST(JsonFile, AFileOverTheSizeLimitIsRefusedWithOneMessageAndOneAtItIsRead) {
    TempDir dir("json-size");
    // ["aaa…"] of exactly BYTES bytes: valid JSON, so only its size can refuse it.
    const auto write = [&dir](const std::string& name, std::size_t bytes) {
        // The four bytes taken off are the brackets and quotes, so bytes must be at least 4 or the
        // unsigned subtraction wraps. The temporary stream closes at the end of this statement, so
        // the file is complete before its path is returned.
        std::ofstream(dir / name, std::ios::binary)
            << "[\"" << std::string(bytes - 4, 'a') << "\"]";
        return dir / name;
    };
    nlohmann::json out;
    std::string error;
    const std::filesystem::path over = write("over.json", JsonFile::kMaxBytes + 1);
    EXPECT_FALSE(JsonFile::Read(over, out, error));
    EXPECT_EQ(error, over.string() + ": is bigger than 8388608 bytes");

    const std::filesystem::path at = write("at.json", JsonFile::kMaxBytes);
    ASSERT_TRUE(JsonFile::Read(at, out, error)) << error;
    // The full string length shows that nothing was cut off.
    EXPECT_EQ(out.at(0).get_ref<const std::string&>().size(), JsonFile::kMaxBytes - 4);
}

}  // namespace
}  // namespace dv::test
