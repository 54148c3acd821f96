/*
 * Serves one connection at a time on a background thread: wait for a client, read its request,
 * send the current answer, close. The constructor binds and listens before it returns, so Url has
 * a working port at once. SetAnswer and the thread share only the answer text, guarded by the
 * mutex. The destructor stops the thread before it gives up the socket.
 */
#include "tests/fuzz/RawAnswerServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace dv::fuzz {

namespace {

// Reads the request up to the end of its headers and the body they announce, so that closing
// the connection afterwards does not reset it under the answer.
void ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    // Unknown until the blank line arrives. Headers that end at offset 100 with a Content-Length
    // of 20 make it 100 + 4 + 20 = 124 bytes.
    std::size_t wanted = std::string::npos;
    while (wanted == std::string::npos || request.size() < wanted) {
        pollfd ready{connection, POLLIN, 0};
        // A client silent for a second ends the reading, not the exchange: the answer is sent all
        // the same.
        if (poll(&ready, 1, 1000) <= 0) return;
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<std::size_t>(got));
        const std::size_t end = request.find("\r\n\r\n");
        if (wanted == std::string::npos && end != std::string::npos) {
            std::size_t length = 0;
            const std::size_t field = request.find("Content-Length: ");
            if (field != std::string::npos && field < end)
                length = std::strtoul(request.c_str() + field + 16, nullptr, 10);
            wanted = end + 4 + length;
        }
    }
}

}  // namespace

RawAnswerServer::RawAnswerServer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) std::abort();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 lets the system pick a free one, which getsockname then reads back.
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::abort();
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

RawAnswerServer::~RawAnswerServer() {
    stopping = true;
    shutdown(listener, SHUT_RDWR);
    thread.join();
    // Closed only after the join, so the thread never polls a descriptor number that has been
    // reused.
    close(listener);
}

std::string RawAnswerServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + "/" + std::string(path);
}

void RawAnswerServer::SetAnswer(std::string_view bytes) {
    std::lock_guard lock(mutex);
    answer.assign(bytes);
}

void RawAnswerServer::Serve() {
    while (!stopping) {
        pollfd ready{listener, POLLIN, 0};
        if (poll(&ready, 1, 200) <= 0) continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        AnswerOne(connection);
        close(connection);
    }
}

void RawAnswerServer::AnswerOne(int connection) {
    ReadRequest(connection);
    std::string bytes;
    {
        std::lock_guard lock(mutex);
        // Copied so that a slow send does not hold the lock against SetAnswer.
        bytes = answer;
    }
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t wrote =
            send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sent += static_cast<std::size_t>(wrote);
    }
    shutdown(connection, SHUT_WR);
}

}  // namespace dv::fuzz
