#include <cstdio>
#include <iostream>

#include "app/AutoplayRun.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/WindowedRun.h"
#include "engine/core/Log.h"
#include "engine/storage/ProfilePaths.h"
#include "platform/analytics/EventLogPrinter.h"

namespace {
// Without a display, a plain start lets the built-in player play this many levels headless.
constexpr int kDemoLevels = 3;

int PrintEvents(const dv::app::AppOptions& options) {
    std::string error;
    const auto folder = dv::ProfilePaths::ProfileFolder(options.profile);
    if (!dv::platform::EventLogPrinter::Print(folder, options.eventsSince, options.eventsNamePrefix,
                                              std::cout, error)) {
        std::fprintf(stderr, "dustvale events: %s\n", error.c_str());
        return 2;
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = dv::app::ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    dv::Log::Configure(*dv::Log::ParseLevel(options->logLevel));
    if (options->command == dv::app::AppOptions::Command::PrintEvents) return PrintEvents(*options);
    // A screenshot renders offscreen whatever the machine has.
    if (!options->headless && !options->screenshot) {
        if (dv::app::WindowedRun::DisplayAvailable()) {
            if (const auto windowedExit = dv::app::WindowedRun::Play(*options))
                return *windowedExit;
        }
        std::fprintf(stderr, "No display found: playing the headless demo instead.\n");
        options->headless = true;
    }
    // Nothing else to do without a window: the built-in player's demo (on a throw-away copy of
    // the profile, like every autoplay run).
    if (!options->autoplay && !options->screenshot && !options->frames)
        options->autoplay = kDemoLevels;
    dv::app::GameSession session(*options);
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "dustvale: %s\n", error.c_str());
        return 2;
    }
    if (!options->autoplay && options->screenshot)
        return session.TakeScreenshot(*options->screenshot, options->frames.value_or(1));
    if (!options->autoplay) return session.RunHeadless(*options->frames);
    dv::app::AutoplayRun run(session.GetEngine(),
                             dv::app::AutoplaySkill::FromSettings(options->bot));
    return run.Play(options->level, *options->autoplay, options->seed, std::cout);
}
