#pragma once

struct SDL_Surface;

namespace dv {

// The window's icon, drawn in code so the binary needs no image file.
class WindowIcon {
public:
    // A new 32 × 32 RGBA surface (the caller frees it with SDL_FreeSurface); nullptr on failure.
    static SDL_Surface* Create();
    static constexpr int kSize = 32;
};

}  // namespace dv
