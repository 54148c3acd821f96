#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "game/gameplay/PlayerController.h"
#include "tests/gameplay/FlowLevel.h"

namespace dv::test {

// A flow level with the content's Player prefab standing at the origin and looking along +z,
// plus whatever a test adds: rail points, enemy groups, props.
class PlayerLevel : public FlowLevel {
protected:
    ~PlayerLevel() override;

    // Loads the level with EXTRA objects; PLAYERFIELDS are set on the player's PlayerController.
    bool LoadPlayerLevel(const std::vector<nlohmann::json>& extra,
                         const nlohmann::json& playerFields = nlohmann::json::object());

    // A move point named NAME under the root "Rail"; STOP >= 0 adds a WayPointStopper with it.
    static nlohmann::json RailPoint(const std::string& name, const Vector3& position, int stop = -1,
                                    const std::string& tag = "Untagged");
    // The "Rail" object holding POINTS, and the references to them for playerMovePoints.
    static nlohmann::json Rail(const std::vector<nlohmann::json>& points);
    static nlohmann::json RailRefs(const std::vector<nlohmann::json>& points);
    // A group root named NAME fought at stop SETNUM, holding UNITS.
    static nlohmann::json Group(const std::string& name, int setNum,
                                const std::vector<nlohmann::json>& units = {});
    // A two-part soldier at PATH ("Group0/Soldier"): a "Body" box tagged "Enemy" at 1 m and a
    // "Head" ball tagged "Head" at 1.8 m, each its own 1 kg body without gravity, so a knock
    // shows as the part's velocity alone.
    static nlohmann::json Soldier(const std::string& path, const Vector3& position,
                                  float health = 100.0f, float bodyHit = 40.0f,
                                  float headHit = 100.0f);

    static QX::PlayerController& Player();
    // The object at PATH below the player ("Main Camera/Hand/Knife").
    static GameObject* PlayerPart(const std::string& path);
    // Throws at PART through the hands' throw animation and runs frames until the projectile
    // has arrived (at most 3 s); false when none arrived.
    bool ThrowAndLand(GameObject& part);
    // Runs frames until CONDITION holds (checked after each frame) and returns the seconds of
    // frame time that took; -1 when it did not hold within MAXSECONDS.
    float RunUntil(const std::function<bool()>& condition, float maxSeconds);
};

}  // namespace dv::test
