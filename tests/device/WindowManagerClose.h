#pragma once

#include <chrono>
#include <string>

namespace dv::test {

// What a window manager's close button does: it sends the window the WM_DELETE_WINDOW client
// message and leaves the closing to the program that owns it.
class WindowManagerClose {
public:
    // Waits up to TIMEOUT for a top-level window titled TITLE on DISPLAY's X server, then sends
    // it the message; false when no such window showed.
    static bool Send(const std::string& title, std::chrono::milliseconds timeout);
};

}  // namespace dv::test
