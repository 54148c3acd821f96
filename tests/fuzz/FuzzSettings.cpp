// A --settings file and --set assignments: the whole input merged as a settings file, then
// each of its lines applied as an assignment and read back through the typed getters.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void ReadBack(const dv::Settings& settings, std::string_view name) {
    (void)settings.Has(name);
    (void)settings.GetString(name, "fallback");
    (void)settings.GetInt(name, 7);
    (void)settings.GetFloat(name, 0.5);
    (void)settings.GetBool(name, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dv::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = dv::fuzz::AsText(data, size);
    const auto file = dv::fuzz::ScratchFolder() / "settings.json";
    dv::fuzz::WriteFile(file, input);
    dv::Settings settings;
    std::string error;
    const bool merged = settings.MergeFile(file, error);
    // A refused file leaves the settings as they were.
    if (!merged && !settings.Json().empty()) std::abort();

    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        if (settings.MergeAssignment(line, error)) {
            ReadBack(settings, line.substr(0, line.find('=')));
        }
        start = end + 1;
    }
    return 0;
}
