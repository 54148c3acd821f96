#pragma once

#include <string_view>

namespace dv {

// How deep JSON from outside (settings, remote config, analytics answers, scene, prefab and
// animator files) may nest; ours nests under ten levels.
inline constexpr int kMaxJsonDepth = 64;

// True when no array or object in TEXT lies more than MAXDEPTH levels deep ("[[1]]" is two).
// Brackets inside strings do not count. A linear scan without recursion, so it is safe to run
// on any bytes before a parser (whose values destroy and print recursively) sees them; it does
// not check that TEXT is valid JSON.
bool JsonDepthWithin(std::string_view text, int maxDepth);

}  // namespace dv
