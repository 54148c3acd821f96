/*
 * Checks that a string is a plain http or https address and hands it to a launcher. Open does the
 * check, then calls the launcher set by SetLauncher or, when that is empty, LaunchSystemBrowser,
 * which looks the configured program up before spawning it through setsid. The launcher is one
 * process-wide value, so replacing it affects all later calls to Open.
 */
#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogSafe.h"
#include "engine/core/Settings.h"

// POSIX leaves this declaration to the program; the spawned process gets our environment through
// it.
extern char** environ;

namespace dv {

namespace {

constexpr std::string_view kDefaultBrowser = "xdg-open";

// PREFIX must be lower case, as only TEXT is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// Refuses the space, control codes and DEL. Bytes from 0x80 up pass, so UTF-8 text is accepted;
// the cast keeps them from comparing as negative where char is signed.
bool IsPlainCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code > 0x20 && code != 0x7F;
}

// Whether PROGRAM names an executable file, by its path or found along PATH.
bool CanRun(const std::string& program) {
    if (program.empty()) return false;
    // As in a shell, a name with a slash is a path and PATH is not searched.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, colon));
        // An empty entry in PATH, as in "/usr/bin::/bin", means the current folder.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        // Skips the folder and its colon. The last folder has no colon, so the count is capped:
        // for "/bin" it is 4, not 5, which empties the view and ends the loop.
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return false;
}

// Runs "setsid -f PROGRAM URL" and waits for setsid, which forks the browser into a session of
// its own and leaves at once: the browser is adopted by init, never a child left to reap, and
// it holds no terminal of ours.
bool SpawnDetached(const std::string& program, const std::string& url) {
    // The argument array wants writable char pointers, so these copies must live until the spawn
    // call returns.
    std::string setsid = "setsid";
    std::string alwaysFork = "-f";
    std::string programArgument = program;
    std::string urlArgument = url;
    std::vector<char*> argv{setsid.data(), alwaysFork.data(), programArgument.data(),
                            urlArgument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, setsid.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    // Zero tells that setsid has forked, not that the browser ran, which is why the caller checks
    // with CanRun first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

UrlOpener::Launcher& UrlOpener::CurrentLauncher() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Launcher launcher;
    return launcher;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    CurrentLauncher() = std::move(launcher);
}

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') return false;
    return std::all_of(url.begin(), url.end(), IsPlainCharacter);
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        spdlog::warn("Not opening '{}': only http and https addresses are opened", LogSafe(url));
        return false;
    }
    const std::string address(url);
    const Launcher& launcher = CurrentLauncher();
    const bool started = launcher ? launcher(address) : LaunchSystemBrowser(address);
    if (!started) spdlog::warn("The browser did not start for {}", LogSafe(address));
    return started;
}

bool UrlOpener::LaunchSystemBrowser(const std::string& url) {
    const std::string program = Settings::Global().GetString("device.browser", kDefaultBrowser);
    if (!CanRun(program)) {
        spdlog::warn("No browser program '{}' (setting device.browser)", program);
        return false;
    }
    spdlog::info("Opening {} with {}", LogSafe(url), program);
    return SpawnDetached(program, url);
}

}  // namespace dv
