/*
 * Creates an empty folder for a test and deletes it afterwards.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace dv::test {

namespace {
std::filesystem::path TempRoot() {
    const char* fromCtest = std::getenv("DV_TEST_TMP");
    return fromCtest ? std::filesystem::path(fromCtest) : std::filesystem::temp_directory_path();
}
}  // namespace

TempDir::TempDir(const std::string& label) {
    // Tells folders of one process apart, as the process id does between processes:
    // "dv-game-42-0", then "dv-game-42-1".
    static std::atomic<int> counter{0};
    path = TempRoot() /
           ("dv-" + label + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace dv::test
