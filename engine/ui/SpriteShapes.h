#pragma once

#include "engine/ui/SpriteAtlas.h"

namespace dv {

// The vector shapes of the built-in sprites, in cell coordinates -1..1 (y up).
class SpriteShapes {
public:
    static SpriteAtlas::Shape Circle();
    // A box filling the cell whose corners are rounded by RADIUS (cell units, 0..1).
    static SpriteAtlas::Shape Rounded(float radius);
    static SpriteAtlas::Shape Star();
    // The star's rim only: an empty star beside filled ones.
    static SpriteAtlas::Shape StarOutline();
    static SpriteAtlas::Shape Lock();
    static SpriteAtlas::Shape Coin();
    static SpriteAtlas::Shape Gold();
    static SpriteAtlas::Shape Heart();
    static SpriteAtlas::Shape Check();
    static SpriteAtlas::Shape Cross();
    static SpriteAtlas::Shape Play();
    static SpriteAtlas::Shape Pause();
    // Side views of two guns drawn for a box twice as wide as high, muzzle to the right.
    static SpriteAtlas::Shape Rifle();
    static SpriteAtlas::Shape Launcher();
};

}  // namespace dv
