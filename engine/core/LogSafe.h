#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dv {

// TEXT from outside (a host's answer, a feed, a data file's names) made safe for one log line:
// control bytes, C1 controls, line separators and bytes that are not valid UTF-8 are shown as
// \xNN, a backslash as \\, and after MAXBYTES bytes of TEXT the rest is cut with the marker
// "…(N more bytes)". Valid UTF-8 letters stay as they are.
std::string LogSafe(std::string_view text, std::size_t maxBytes = 200);

}  // namespace dv
