#pragma once

#include <chrono>
#include <string>

namespace dv {

// A quick look at whether a host answers at all: one TCP connection, closed at once.
class ConnectionProbe {
public:
    // True when HOST:PORT accepts a connection within TIMEOUT (typically a few hundred ms).
    // Blocks the caller for at most about TIMEOUT, name lookup included.
    static bool CanConnect(const std::string& host, int port, std::chrono::milliseconds timeout);
};

}  // namespace dv
