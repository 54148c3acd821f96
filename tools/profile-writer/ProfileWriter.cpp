// dv_profile_writer --profile DIR [--first N] [--slots S] [--count C]: saves N, N+1, ... into the
// profile store of DIR, value N under the key "crash.slot.<N % S>" (even slots as integers, odd
// slots as text), and prints N on its own line after the store's write returned. A line printed
// is a write the store acknowledged as durable.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfilePaths.h"

namespace {

std::string SlotKey(long long value, int slots) {
    return "crash.slot." + std::to_string(value % slots);
}

void Save(dv::KeyValueStore& store, long long value, int slots) {
    const std::string key = SlotKey(value, slots);
    if ((value % slots) % 2 == 0)
        store.SetInt(key, static_cast<int>(value));
    else
        store.SetString(key, std::to_string(value));
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path profile;
    long long first = 0;
    int slots = 64;
    std::optional<long long> count;
    CLI::App cli{"Writes numbered values to a profile store, printing each one acknowledged."};
    cli.add_option("--profile", profile, "folder of the profile store")->required();
    cli.add_option("--first", first, "the first value written")->check(CLI::Range(0, 1 << 30));
    cli.add_option("--slots", slots, "how many keys the values rotate over")
        ->check(CLI::Range(1, 4096));
    cli.add_option("--count", count, "stop after this many writes (default: until killed)");
    CLI11_PARSE(cli, argc, argv);

    const auto store = dv::KeyValueStore::Open(dv::ProfilePaths::StoreFile(profile));
    if (!store->IsPersistent()) {
        std::fprintf(stderr, "the profile store in %s could not be used\n", profile.c_str());
        return 2;
    }
    for (long long value = first; !count || value < first + *count; ++value) {
        Save(*store, value, slots);
        // Unbuffered by intent: a value only counts as acknowledged once its line left us.
        std::printf("%lld\n", value);
        std::fflush(stdout);
    }
    return 0;
}
