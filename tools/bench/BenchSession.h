#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"

namespace dv::bench {

// The game as the binary starts it headless (settings, a fresh profile in a temporary folder,
// the services, the repository's content, the boot scene), for benchmarks that measure the
// real thing. The profile folder goes with it.
class BenchSession {
public:
    explicit BenchSession(std::uint32_t seed = 1)
        : folder(std::filesystem::temp_directory_path() /
                 ("dv-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        // The game's own chatter would bury the table.
        Log::Configure(spdlog::level::err);
        app::AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.profile = folder;
        options.content = DV_CONTENT_DIR;
        session = std::make_unique<app::GameSession>(options);
        started = session->Start(error);
    }
    ~BenchSession() {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // False with Error() set when the game could not start.
    bool Started() const { return started; }
    const std::string& Error() const { return error; }
    app::GameSession& Session() { return *session; }

private:
    std::filesystem::path folder;
    std::unique_ptr<app::GameSession> session;
    std::string error;
    bool started = false;
};

}  // namespace dv::bench
