#pragma once

#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace dv {

// The game's one door to its saved profile: SavedData::GetInt("DustvaleCurrentLevel", 0).
// Forwards to the installed store; with none installed, gets answer their defaults, sets are
// dropped and one error is logged.
class SavedData {
public:
    // Makes STORE the profile every call uses; the caller keeps it alive until Install(nullptr).
    static void Install(KeyValueStore* store);

    // The value saved under KEY; DEFAULTVALUE when absent or saved with another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Saves VALUE under KEY at once (a committed write, ~15-40 us).
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // Whether anything is saved under KEY.
    static bool HasKey(std::string_view key);
    // Forgets KEY.
    static void DeleteKey(std::string_view key);
    // Forgets every key.
    static void DeleteAll();

private:
    static KeyValueStore* Store();
};

}  // namespace dv
