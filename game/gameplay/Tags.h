#pragma once

#include <string_view>

namespace QX {

// The object tags the game's code tells objects apart by. Scene and prefab documents spell the
// same words; a tag renamed there must be renamed here.
struct Tags {
    Tags() = delete;

    static constexpr std::string_view kEnemy = "Enemy";            // a soldier's body part
    static constexpr std::string_view kHead = "Head";              // a soldier's head
    static constexpr std::string_view kDroid = "Droid";            // a droid
    static constexpr std::string_view kShield = "Shield";          // a piece of a shield wall
    static constexpr std::string_view kBox = "Box";                // a breakable crate
    static constexpr std::string_view kExplosive = "Explosive";    // an explosive barrel
    static constexpr std::string_view kRefugee = "Refugee";        // a hostage's body part
    static constexpr std::string_view kBullet = "Bullet";          // an enemy bullet in flight
    static constexpr std::string_view kBoss = "Boss";              // the boss vehicle
    static constexpr std::string_view kDummyPoint = "DummyPoint";  // a marker where a shot missed
    static constexpr std::string_view kBossDummyPoint = "BossDummyPoint";  // a marker on the boss
    static constexpr std::string_view kPlayer = "Player";
    static constexpr std::string_view kJumpPoint = "JumpPoint";  // a rail point reached by a jump
    static constexpr std::string_view kWeapon = "Weapon";  // a carried weapon, not a body part
    static constexpr std::string_view kHit = "Hit";        // an opponent's zone a missile strikes
};

}  // namespace QX
