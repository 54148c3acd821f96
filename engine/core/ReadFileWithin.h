#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace dv {

// The whole of FILE when it holds at most MAXBYTES bytes, byte for byte. Otherwise nothing,
// with ERROR saying why ("cannot be opened", "cannot be read", "is bigger than N bytes"); the
// caller names the file. Reads in pieces and stops one byte past MAXBYTES, so a file that
// never ends (a device, a pipe) or grows while it is read costs no more than the limit.
std::optional<std::string> ReadFileWithin(const std::filesystem::path& file, std::size_t maxBytes,
                                          std::string& error);

}  // namespace dv
