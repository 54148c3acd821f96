#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace dv::fuzz {

// A loopback TCP server that answers every connection with the same raw bytes, status line
// and headers included, then closes it: whatever an endpoint could send, malformed or not.
class RawAnswerServer {
public:
    RawAnswerServer();
    ~RawAnswerServer();
    RawAnswerServer(const RawAnswerServer&) = delete;
    RawAnswerServer& operator=(const RawAnswerServer&) = delete;

    // "http://127.0.0.1:PORT/PATH".
    std::string Url(std::string_view path) const;
    // The bytes every later connection gets.
    void SetAnswer(std::string_view bytes);

private:
    void Serve();
    void AnswerOne(int connection);

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::string answer;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

}  // namespace dv::fuzz
