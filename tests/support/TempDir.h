#pragma once

#include <filesystem>
#include <string>

namespace dv::test {

// A fresh folder under the build's temporary area, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& label = "t");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace dv::test
