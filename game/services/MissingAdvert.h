#pragma once

#include <string_view>

namespace QX {

// The banner and interstitial facades are not built yet: the places that would show or hide
// one write WHAT ("the \"Loading\" interstitial") to the log instead.
void LogMissingAdvert(std::string_view what);

}  // namespace QX
