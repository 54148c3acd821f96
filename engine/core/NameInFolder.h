#pragma once

#include <string_view>

namespace dv {

// True when NAME, a name that data gives for a file of its folder ("Soldier", or
// "levels/Level1" for one in a subfolder), names a file inside that folder and never a path
// out of it: no backslash, no empty part (so no leading '/' and no "//"), and no part starting
// with '.' (so no ".."). Joined as folder / (NAME + ".json") it stays in the folder.
bool IsNameInFolder(std::string_view name);

}  // namespace dv
