/*
 * Checks a name part by part between slashes: "levels/Level1" passes with two parts, "a//b" fails
 * on the empty one.
 */
#include "engine/core/NameInFolder.h"

namespace dv {

bool IsNameInFolder(std::string_view name) {
    if (name.find('\\') != name.npos) return false;
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part.front() == '.') return false;
        if (slash == name.npos) return true;
        start = slash + 1;
    }
}

}  // namespace dv
