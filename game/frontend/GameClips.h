#pragma once

#include <string_view>
#include <vector>

namespace dv {
class ClipLibrary;
}

namespace QX {

// The game's clip catalogue: every effect, jingle and music track it plays, synthesised in code
// so the game ships no audio files. Scene data names these clips ("Win", "MenuMusic").
class GameClips {
public:
    // Adds each catalogue clip that LIBRARY does not hold yet; cheap when they are all there.
    static void AddTo(dv::ClipLibrary& library);
    // The names of every catalogue clip, in catalogue order.
    static std::vector<std::string_view> Names();
};

}  // namespace QX
