#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dv {

// Opens web addresses in the system browser. Only http and https addresses are opened, and the
// browser starts as a program with the address as its one argument, never through a shell.
class UrlOpener {
public:
    // Starts the browser for URL and returns true; true when it started.
    using Launcher = std::function<bool(const std::string& url)>;

    // Opens URL ("https://host/path?query"); false, with a warning, when it is not a web address
    // or the browser could not be started. Returns at once: the browser runs on its own.
    static bool Open(std::string_view url);
    // Starts browsers through LAUNCHER from now on (a test records what would open); an empty
    // one puts back the system launcher.
    static void SetLauncher(Launcher launcher);

    // "http://" or "https://" (any case) followed by a host, with no spaces or control characters.
    static bool IsWebAddress(std::string_view url);
    // Runs the program of the setting device.browser ("xdg-open" when unset) with URL as its
    // argument, detached, so that no child is left to reap; false when it could not be started.
    static bool LaunchSystemBrowser(const std::string& url);

private:
    static Launcher& CurrentLauncher();
};

}  // namespace dv
