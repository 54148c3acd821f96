#include "tests/support/ReservedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace dv::test {

ReservedPort::ReservedPort() : socketFd(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Lets a server bind the port while a forked child still holds a copy of this socket; a
    // socket that never listens takes no connections either way.
    int yes = 1;
    ::setsockopt(socketFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socketFd < 0 ||
        ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Free();
        throw std::runtime_error("no loopback port to reserve");
    }
    port = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort() {
    Free();
}

void ReservedPort::Free() {
    if (socketFd >= 0) ::close(socketFd);
    socketFd = -1;
}

}  // namespace dv::test
