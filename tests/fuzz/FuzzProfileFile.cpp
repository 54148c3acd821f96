// A profile file found in the profile folder (damaged, foreign, truncated, garbage): opened
// as the game opens its profile, which checks it, sets it aside or adopts it, then read and
// written once.
#include <cstdint>
#include <cstdlib>

#include "engine/storage/KeyValueStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dv::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = dv::fuzz::ScratchFolder() / "profile";
    std::filesystem::create_directories(folder);
    dv::fuzz::EmptyFolder(folder);
    const auto file = folder / "profile.db";
    dv::fuzz::WriteFile(file, dv::fuzz::AsText(data, size));
    {
        const auto store = dv::KeyValueStore::Open(file, std::chrono::milliseconds(0));
        if (!store) std::abort();  // the game always gets a store, in memory at worst
        (void)store->GetInt("LevelIndex", -1);
        (void)store->GetString("PlayerName", "none");
        store->SetInt("LevelIndex", 3);
        // Whatever the file held, a value set is a value read.
        if (store->GetInt("LevelIndex", -1) != 3) std::abort();
    }
    dv::fuzz::EmptyFolder(folder);
    return 0;
}
