/*
 * Turns the command line into AppOptions with CLI11. Every option is bound by reference to a field
 * of one local object, so parsing writes straight into it and a field whose option is absent keeps
 * the value it had before. What depends on several options together, such as the scene to start
 * in, is settled after the parse. Help, version and mistakes all leave through the same catch,
 * with no options returned.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace dv::app {

namespace {
// The scene that a level index alone starts in.
constexpr const char* kGamePlayScene = "GamePlay";

// A count of frames or levels. CLI11's own range check would print the type's whole bound.
const CLI::Validator kOneOrMore(
    [](std::string& input) -> std::string {
        int value = 0;
        // An empty string tells CLI11 that the value is accepted. The cast is tried first, so
        // "abc" or a number too large for an int gets the same message as 0.
        if (CLI::detail::lexical_cast(input, value) && value >= 1) return {};
        return "must be 1 or more, not " + input;
    },
    "N>=1");

// The content folder shipped beside the binary, else the source tree's.
std::filesystem::path DefaultContent(const char* argv0) {
    // The environment variable wins over both folders and is taken as given, without a look at the
    // disk.
    if (const char* fromEnv = std::getenv("DUSTVALE_CONTENT")) return fromEnv;
    std::error_code ignored;
    // Resolving the path follows symbolic links, so a link to the binary finds the content beside
    // the real file. The error code overload keeps an unresolvable path from throwing.
    const auto beside = std::filesystem::weakly_canonical(argv0, ignored).parent_path() / "content";
    if (std::filesystem::is_directory(beside)) return beside;
    return DV_CONTENT_DIR;
}
}  // namespace

// exitCode is written only when nothing is returned; on success it keeps the caller's value.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode) {
    AppOptions options;
    // Set before the parse, so that --content can replace it.
    options.content = DefaultContent(argv[0]);
    CLI::App cli{"Dustvale: ride the rail, stop where the soldiers wait, tap to throw.",
                 "dustvale"};
    cli.set_version_flag("--version", std::string("dustvale ") + DV_VERSION);
    cli.add_flag("--headless", options.headless, "run without a window");
    cli.add_option("--frames", options.frames, "run N frames, then exit")->check(kOneOrMore);
    cli.add_option("--seed", options.seed, "seed of the game's random source");
    cli.add_option("--profile", options.profile,
                   "folder of the saved profile (default $XDG_DATA_HOME/dustvale)");
    cli.add_option("--settings", options.settingsFile, "JSON settings merged over the defaults")
        ->check(CLI::ExistingFile);
    cli.add_option("--set", options.settingOverrides, "one setting, name.path=value (repeatable)");
    cli.add_option("--log-level", options.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));
    cli.add_option("--content", options.content, "folder of scenes, prefabs and settings")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", options.screenshot,
                   "render a frame offscreen to this PNG file, then exit");
    cli.add_option("--scene", options.scene, "scene to start in instead of the boot scene");
    cli.add_option("--autoplay", options.autoplay,
                   "the built-in player plays N levels and prints one row per level")
        ->check(kOneOrMore);
    cli.add_option("--level", options.level,
                   "level index 0..9 to play, show or start --autoplay at (the saved game is "
                   "left as it was unless --profile is given)")
        ->check(CLI::Range(0, 9));
    cli.add_option("--bot", options.bot,
                   "how the built-in player plays: perfect (the default) or casual, a person's "
                   "reaction times, aim and missed taps (settings bot.NAME.*)")
        ->check(CLI::IsMember(
            {std::string(AutoplaySkill::kPerfect), std::string(AutoplaySkill::kCasual)}));
    CLI::App* events = cli.add_subcommand("events", "print the analytics events the game recorded");
    events->fallthrough();  // --profile may follow the subcommand too
    events->add_option("--since", options.eventsSince,
                       "only events at or after T (UTC seconds or ISO date)");
    events->add_option("--name", options.eventsNamePrefix,
                       "only events whose name starts with PREFIX");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version as well. Its exit call prints the fitting text and
        // returns 0 for those two, another code for a mistake.
        exitCode = cli.exit(error, std::cout, std::cerr);
        return std::nullopt;
    }
    // A level asked for is shown in the level scene; autoplay loads that scene itself.
    if (options.level && !options.scene && !options.autoplay) options.scene = kGamePlayScene;
    // Whether the subcommand was given is known only after parsing; without it the command keeps
    // its default.
    if (events->parsed()) options.command = AppOptions::Command::PrintEvents;
    return options;
}

}  // namespace dv::app
