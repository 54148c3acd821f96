#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace dv::fuzz {

// The bytes libFuzzer hands a target, as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Sends the default logger to a sink that drops every line, at the lowest level: each message
// is still formatted (outside text passes through the log calls), but nothing is printed.
void SilenceLog();

// This process's own scratch folder (in /dev/shm when there is one), removed when it exits:
// several fuzz jobs run at once.
const std::filesystem::path& ScratchFolder();

// Replaces FILE with exactly BYTES.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Removes everything inside FOLDER, keeping the folder.
void EmptyFolder(const std::filesystem::path& folder);

}  // namespace dv::fuzz
