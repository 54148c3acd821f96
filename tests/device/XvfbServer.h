#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace dv::test {

// A private virtual X server for window tests. It picks a free display number itself
// (-displayfd), so tests running side by side never share one, and does not reset when its
// last client leaves (a reset drops the next connection); the test process's DISPLAY
// points at it while it lives.
class XvfbServer {
public:
    // A running server; nullptr with REASON set when Xvfb is missing or does not start.
    static std::unique_ptr<XvfbServer> Start(std::string& reason);
    // Stops the server and restores DISPLAY.
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":97" and the like.
    const std::string& DisplayName() const { return displayName; }

private:
    XvfbServer() = default;

    pid_t pid = -1;
    std::string displayName;
    std::string previousDisplay;
    bool hadDisplay = false;
};

}  // namespace dv::test
