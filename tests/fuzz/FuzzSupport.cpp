/*
 * Gives the fuzz targets a log that prints nothing and a folder of their own for the files they
 * feed to the readers. The first call of ScratchFolder makes the folder and books its removal at
 * exit; later calls return the same path. WriteFile and EmptyFolder then work on the paths a
 * target hands them.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace dv::fuzz {

namespace {

// In memory when the machine offers it: the targets rewrite a file at every input, and a disk
// folder makes each of those writes wait for the disk.
std::filesystem::path ScratchBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) {
        return "/dev/shm";
    }
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : base;
}

std::filesystem::path MakeScratchFolder() {
    const std::filesystem::path base = ScratchBase();
    // mkdtemp writes the final name over the X's in place, so the string must be writable and
    // holds the real path afterwards.
    std::string pattern = (base / "dv-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

}  // namespace

void SilenceLog() {
    auto logger =
        std::make_shared<spdlog::logger>("fuzz", std::make_shared<spdlog::sinks::null_sink_mt>());
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
}

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = MakeScratchFolder();
    // Registered after FOLDER is built: exit handlers and static destructors run in reverse order,
    // so the path is still alive when the handler uses it.
    static const bool registered = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)registered;
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    // Truncating keeps the tail of a longer earlier input out of this one.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void EmptyFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

}  // namespace dv::fuzz
