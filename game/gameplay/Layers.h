#pragma once

namespace QX {

// The object layers (GameObject::Layer) the game's code tells contacts apart by. Prefab documents
// write the same numbers; a layer moved there must be moved here.
struct Layers {
    Layers() = delete;

    static constexpr int kPlayerBullet = 8;  // the player's thrown knives and rockets
};

}  // namespace QX
