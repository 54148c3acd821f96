#include "engine/core/ReadFileWithin.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace dv {

namespace {
constexpr std::size_t kPieceBytes = 64 * 1024;

// Room for the whole file up front when it says how big it is and fits the limit.
void ReserveForFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size <= maxBytes) text.reserve(static_cast<std::size_t>(size));
}
}  // namespace

std::optional<std::string> ReadFileWithin(const std::filesystem::path& file, std::size_t maxBytes,
                                          std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string text;
    ReserveForFile(file, maxBytes, text);
    std::array<char, kPieceBytes> piece{};
    while (text.size() <= maxBytes) {
        // One byte past the limit is enough to know the file is over it.
        const std::size_t wanted = std::min(piece.size(), maxBytes + 1 - text.size());
        in.read(piece.data(), static_cast<std::streamsize>(wanted));
        text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        if (in.bad()) {
            error = "cannot be read";
            return std::nullopt;
        }
        if (!in) break;  // the end of the file
    }
    if (text.size() > maxBytes) {
        error = "is bigger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}

}  // namespace dv
