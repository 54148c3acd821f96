#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"

namespace dv::test {

// Merges PATCH into the process's settings for one test and puts the old ones back.
class ScopedSettings {
public:
    explicit ScopedSettings(const nlohmann::json& patch) : saved(Settings::Global().Json()) {
        Settings::Global().Merge(patch);
    }
    ~ScopedSettings() {
        Settings::Global().Clear();
        Settings::Global().Merge(saved);
    }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

private:
    nlohmann::json saved;
};

}  // namespace dv::test
