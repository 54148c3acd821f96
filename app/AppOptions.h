#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplaySkill.h"

namespace dv::app {

// What the command line asked for.
struct AppOptions {
    enum class Command { Play, PrintEvents };
    Command command = Command::Play;
    bool headless = false;
    std::optional<int> frames;  // run this many frames, then exit
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> profile;
    std::optional<std::filesystem::path> settingsFile;
    std::vector<std::string> settingOverrides;  // "name.path=value"
    std::string logLevel = "warn";
    std::filesystem::path content;
    // --screenshot FILE [--scene NAME]: render offscreen to a PNG and exit.
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> scene;
    // --autoplay N [--level L]: the built-in player plays N levels from index L (0 without
    // it); otherwise L is the saved level index the level scene shows.
    std::optional<int> autoplay;
    std::optional<int> level;
    // --bot NAME: how well the built-in player plays (AutoplaySkill's names).
    std::string bot{AutoplaySkill::kPerfect};
    // dustvale events [--since T] [--name PREFIX]
    std::string eventsSince;
    std::string eventsNamePrefix;

    // A run that picks its own level (autoplay, a screenshot, --level) leaves the player's saved
    // game as a plain start resumes it: it plays on a throw-away copy of the profile, unless
    // --profile names one on purpose.
    bool PlaysOnACopyOfTheProfile() const {
        const bool profileNamed = profile && !profile->empty();
        return !profileNamed && (autoplay || screenshot || level);
    }
    // Nobody is there to close a full-screen advert: a run without a window, or the built-in
    // player's.
    bool AdvertsCloseThemselves() const { return headless || autoplay.has_value(); }
};

}  // namespace dv::app
