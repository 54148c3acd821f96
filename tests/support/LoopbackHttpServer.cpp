/*
 * Runs an httplib server on a background thread for the length of a test. Start binds first and
 * listens second, so the port is known before the thread begins. Handlers may block in Hold, and
 * the destructor frees them before it stops the server and joins the thread.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <sys/socket.h>

#include <stdexcept>

namespace dv::test {

namespace {
// httplib's own choice, SO_REUSEPORT, lets servers of tests running side by side share a port
// and take each other's connections.
void ExclusivePort(socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer()
    : server(std::make_unique<httplib::Server>()), scheme("http") {
    server->set_socket_options(ExclusivePort);
}

LoopbackHttpServer::LoopbackHttpServer(const std::string& certificateFile,
                                       const std::string& keyFile)
    : server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
      scheme("https") {
    if (!server->is_valid()) throw std::runtime_error("TLS server could not load its certificate");
    server->set_socket_options(ExclusivePort);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Must come before the join, which would otherwise wait for held handlers until their limits
    // ran out.
    Release();
    if (thread.joinable()) {
        server->stop();
        thread.join();
    }
}

void LoopbackHttpServer::Start(int wantedPort) {
    if (wantedPort == 0) {
        port = server->bind_to_any_port("127.0.0.1");
    } else if (server->bind_to_port("127.0.0.1", wantedPort)) {
        port = wantedPort;
    }
    // Catches both ways to fail: bind_to_any_port gives -1, and a refused fixed port leaves the
    // initial 0.
    if (port <= 0) throw std::runtime_error("no loopback port to listen on");
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() only ends a server that is already running.
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackHttpServer::Hold(std::chrono::milliseconds limit) {
    std::unique_lock lock(holdMutex);
    // The predicate covers spurious wake-ups and a Release that came first. Nothing resets the
    // flag, so later holds return at once.
    holdRelease.wait_for(lock, limit, [this] { return released; });
}

void LoopbackHttpServer::Release() {
    {
        std::lock_guard lock(holdMutex);
        released = true;
    }
    holdRelease.notify_all();
}

}  // namespace dv::test
