#pragma once

namespace dv::test {

// A loopback port held by a socket that is bound but never listens: connections to it are
// refused, and no other test can take it until Free().
class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    int Port() const { return port; }
    // Lets the port go, so a server can start on it.
    void Free();

private:
    int socketFd = -1;
    int port = 0;
};

}  // namespace dv::test
