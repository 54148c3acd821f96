#pragma once

#include <cstdint>

namespace dv {

// Counts the changes to what a walk of the loaded scenes meets: objects created, freed,
// re-parented, re-ordered, moved between scenes, activated, deactivated or re-tagged; components
// added or removed; scenes switched. A cache of such a walk stays right while the version it was
// built at is still current. Main thread only.
class SceneStructure {
public:
    static std::uint64_t Version() { return version; }
    static void Changed() { ++version; }

    // Counts only what decides how an object takes a pause: re-parenting and pause-mode
    // changes. Rarer than Changed, so an answer cached against it lives through the frames that
    // spawn and free objects.
    static std::uint64_t PauseVersion() { return pauseVersion; }
    static void PauseChanged() { ++pauseVersion; }

private:
    // Never reset, not even by a new engine: a cache from an earlier engine must not match.
    static inline std::uint64_t version = 1;
    static inline std::uint64_t pauseVersion = 1;
};

}  // namespace dv
