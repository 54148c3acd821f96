#pragma once

#include <filesystem>
#include <string>

namespace dv::test {

// Whole files as byte strings, to plant fixtures and compare them afterwards.
class FileBytes {
public:
    static std::string Read(const std::filesystem::path& file);
    static void Write(const std::filesystem::path& file, const std::string& bytes);
};

}  // namespace dv::test
