#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

namespace dv::bench {

// The game as the binary starts it (settings, a fresh profile in a temporary folder, the
// services, the repository's content, the boot scene), headless unless its Setup says
// otherwise, for benchmarks that measure the real thing. The profile folder goes with it.
class BenchSession {
public:
    // How the game starts, where a benchmark needs more than the boot scene counted headless.
    struct Setup {
        std::uint32_t seed = 1;
        // Straight into this scene after the boot scene ("GamePlay"), as --scene does.
        std::optional<std::string> scene;
        // The level index that scene shows, as --level does.
        int level = 0;
        // Frames drawn by the GL renderer into the current GL context (a GlContext's 540 × 960
        // target), as a window draws them, instead of being counted.
        bool drawWithGl = false;
    };

    explicit BenchSession(std::uint32_t seed = 1) : BenchSession(Seeded(seed)) {}
    explicit BenchSession(const Setup& setup)
        : folder(std::filesystem::temp_directory_path() /
                 ("dv-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        // The game's own chatter would bury the table.
        Log::Configure(spdlog::level::err);
        app::AppOptions options;
        options.headless = true;
        options.seed = setup.seed;
        options.profile = folder;
        options.content = DV_CONTENT_DIR;
        options.scene = setup.scene;
        options.level = setup.level;
        session = std::make_unique<app::GameSession>(options);
        if (setup.drawWithGl) session->UseRenderer(std::make_unique<GlRenderer>(), 540, 960);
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
    static Setup Seeded(std::uint32_t seed) {
        Setup setup;
        setup.seed = seed;
        return setup;
    }

    std::filesystem::path folder;
    std::unique_ptr<app::GameSession> session;
    std::string error;
    bool started = false;
};

}  // namespace dv::bench
