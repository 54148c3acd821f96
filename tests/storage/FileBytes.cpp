/*
 * Moves whole files between disk and byte strings in binary mode, so no byte is translated on the
 * way.
 */
#include "tests/storage/FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dv::test {

std::string FileBytes::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void FileBytes::Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, because writing to a stream that did not open sets its error
    // state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace dv::test
