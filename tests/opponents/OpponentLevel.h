#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "tests/support/LevelFixture.h"

namespace QX {
class EnemyController;
class PlayerController;
}  // namespace QX

namespace dv::test {

// A level to fight in: flat ground, the main camera at (0, 2.5, 0) looking along +z, a player
// ("Player": PlayerController with the Knife projectile, RayCaster), the kill bar
// ("Canvas/KillBar") and one group ("Group0", SetNum 0) holding the units given.
class OpponentLevel : public LevelFixture {
protected:
    // Loads the level with UNITS (object entries, usually prefab instances) in Group0 and EXTRA
    // objects at the root; fails the test when it does not build.
    void LoadWith(const std::vector<nlohmann::json>& units,
                  const std::vector<nlohmann::json>& extra = {});
    // A prefab instance named NAME at POSITION, facing the camera, with SET overrides.
    static nlohmann::json Unit(std::string_view prefab, std::string_view name,
                               const Vector3& position,
                               const nlohmann::json& set = nlohmann::json::object());

    // Throws the player's projectile at the object at PATH (a scene path, e.g.
    // "Group0/Soldier/Hips/Spine"), aimed at its centre, and runs frames until it landed.
    void ThrowAt(std::string_view path);
    void ThrowAt(GameObject& target);
    // A player's shot: the tap on WORLD's pixel, the ray of the shoot button and the throw's
    // release, without waiting for the projectile.
    void TapToThrow(const Vector3& world);
    // Throws without waiting.
    void ReleaseAt(GameObject& target, const Vector3& point);
    // Runs frames until DONE holds or SECONDS passed; false on time-out.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    static GameObject* At(std::string_view path);
    static QX::PlayerController& Player();
    static QX::EnemyController& Soldier(std::string_view name);
    static float Y(std::string_view path);
};

}  // namespace dv::test
