#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace dv::test {

// A real HTTP server on 127.0.0.1 (a free port), serving in its own threads, for tests of the
// network code. Add routes through Routes() before Start(); the destructor releases held
// handlers and stops it.
class LoopbackHttpServer {
public:
    // Plain HTTP.
    LoopbackHttpServer();
    // HTTPS with the certificate and private key in these PEM files.
    LoopbackHttpServer(const std::string& certificateFile, const std::string& keyFile);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& Routes() { return *server; }
    // Binds loopback PORT (0: a free one) and serves until destroyed.
    void Start(int port = 0);
    int Port() const { return port; }
    // "http://127.0.0.1:PORT" + PATH (https for a TLS server).
    std::string Url(const std::string& path) const;

    // For handlers that must stall: blocks until Release() or at most LIMIT.
    void Hold(std::chrono::milliseconds limit = std::chrono::seconds(20));
    void Release();

private:
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::thread thread;
    int port = 0;
    std::mutex holdMutex;
    std::condition_variable holdRelease;
    bool released = false;
};

}  // namespace dv::test
