#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "game/opponents/PlayerBehaviour.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// Moves an opponent alongside or toward the player by one pattern, every frame, once the level
// data sets EnemyFollowStart. Distances are to the object tagged "Player".
class MoveForward : public dv::Behaviour {
public:
    PlayerBehaviour Behaviour = PlayerBehaviour::SmartFollow;
    float EnemyFollowSpeed_Normal = 0.0f;  // units per second in the near band
    float EnemyFollowSpeed_Faster = 0.0f;  // units per second in the far band
    float WaypointMoveSped = 0.0f;         // units per second between waypoints
    dv::Ref<dv::Transform> player;
    int index = 0;
    dv::Vector3 Destination{0.0f};
    dv::Vector3 NewPos{0.0f};
    float Smooth = 0.0f;
    float Distance = 0.0f;
    bool Smooth_Follow = false;
    bool EnemyFollowStart = false;
    dv::Ref<dv::GameObject> Path1, Path2;
    std::vector<dv::Ref<dv::GameObject>> Waypoint;
    int WaypointIndex = 0;
    dv::Ref<dv::GameObject> target;
    float Rotate_Speed = 30.0f;  // degrees per second about the spiral's centre
    // Multiplies every band edge and the boss's fixed speeds, for levels built smaller than the
    // bands: 1 keeps them (follow 900/950), 0.02 brings the follower's near edge to 18 units.
    float BandScale = 1.0f;

    // One flag for every spiral mover: circling is allowed. Set whenever a MoveForward wakes,
    // cleared as soon as any spiral mover comes near the player.
    static bool StopRotate;

    static void Describe(dv::FieldTable<MoveForward>& f);

protected:
    void Awake() override;
    void Update() override;

private:
    // Finds the player by tag while it is not known; false when there is none yet.
    bool KnowsPlayer();
    // Measures and stores the distance to the player.
    float MeasureDistance();
    // Moves along world z by SPEED × frame time.
    void Advance(float speed);
    void Circle(const dv::Vector3& axis);
    // BandScale, or 1 (said once) when the level data gives one that is not positive.
    float Scale();

    void WaypointStep();
    void SmartFollowStep();
    void SpiralStep(const dv::Vector3& nearAxis);
    void BossStep();

    bool warnedOfWaypoints = false;
    bool warnedOfScale = false;
};

}  // namespace QX
