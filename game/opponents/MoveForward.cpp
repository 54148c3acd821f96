/*
 * Moves an opponent by one of five patterns chosen by Behaviour: following, two spirals, a boss
 * approach or a waypoint path. Nothing moves until EnemyFollowStart is set. Each step finds the
 * player, and all but the waypoint step then measure the distance and pick a speed from the bands
 * below, scaled by BandScale. A waypoint path hands over to smart following through Smooth_Follow
 * once its last point is reached.
 */
#include "game/opponents/MoveForward.h"

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/Tags.h"
#include "game/opponents/MoveTowards.h"

namespace QX {

namespace {

// Bands of distance to the player, in units: below the first edge a pattern rests, between the
// edges it moves at its near speed, past the second at its far speed; exactly on it, it rests.
constexpr float kFollowNear = 900.0f;
constexpr float kFollowFar = 950.0f;
constexpr float kSpiralNear = 870.0f;
constexpr float kSpiralFar = 900.0f;
constexpr float kBossNear = 920.0f;
constexpr float kBossFar = 950.0f;
// The boss closes in at fixed speeds, units per second along -z.
constexpr float kBossSpeedNear = -40.0f;
constexpr float kBossSpeedFar = -80.0f;
// A waypoint counts as reached this close, in units.
constexpr float kWaypointReached = 0.05f;
const dv::Vector3 kForwardAxis{0.0f, 0.0f, 1.0f};

}  // namespace

// Shared by every mover, and true permits circling despite the name: one spiral that comes too
// near stops the circling of all. Awake sets it back to true.
bool MoveForward::StopRotate = true;

void MoveForward::Describe(dv::FieldTable<MoveForward>& f) {
    f.Add("Behaviour", &MoveForward::Behaviour);
    f.Add("EnemyFollowSpeed_Normal", &MoveForward::EnemyFollowSpeed_Normal);
    f.Add("EnemyFollowSpeed_Faster", &MoveForward::EnemyFollowSpeed_Faster);
    f.Add("WaypointMoveSped", &MoveForward::WaypointMoveSped);
    f.Add("player", &MoveForward::player);
    f.Add("index", &MoveForward::index);
    f.Add("Destination", &MoveForward::Destination);
    f.Add("NewPos", &MoveForward::NewPos);
    f.Add("Smooth", &MoveForward::Smooth);
    f.Add("Distance", &MoveForward::Distance);
    f.Add("Smooth_Follow", &MoveForward::Smooth_Follow);
    f.Add("EnemyFollowStart", &MoveForward::EnemyFollowStart);
    f.Add("Path1", &MoveForward::Path1);
    f.Add("Path2", &MoveForward::Path2);
    f.Add("Waypoint", &MoveForward::Waypoint);
    f.Add("WaypointIndex", &MoveForward::WaypointIndex);
    f.Add("target", &MoveForward::target);
    f.Add("Rotate_Speed", &MoveForward::Rotate_Speed);
    f.Add("BandScale", &MoveForward::BandScale);
}

void MoveForward::Awake() {
    index = 0;
    Smooth_Follow = false;
    StopRotate = true;
}

void MoveForward::Update() {
    if (!EnemyFollowStart) return;
    if (Behaviour == PlayerBehaviour::WaypointFollow) {
        if (Smooth_Follow) {
            SmartFollowStep();
        } else {
            WaypointStep();
        }
    } else if (Smooth_Follow) {
        SmartFollowStep();
    }
    switch (Behaviour) {
        case PlayerBehaviour::SmartFollow:
            SmartFollowStep();
            break;
        case PlayerBehaviour::SpiralMove:
            SpiralStep(kForwardAxis);
            break;
        case PlayerBehaviour::SpiralMoveReverse:
            SpiralStep(-kForwardAxis);
            break;
        case PlayerBehaviour::BossFollow:
            BossStep();
            break;
        // Already stepped above the switch.
        case PlayerBehaviour::WaypointFollow:
            break;
    }
}

// Looks the player up by tag until one is found. The callers return without moving on false, which
// guards MeasureDistance's use of player.
bool MoveForward::KnowsPlayer() {
    if (player) return true;
    dv::GameObject* found = dv::GameObject::FindWithTag(Tags::kPlayer);
    if (found == nullptr) return false;
    player = &found->GetTransform();
    return true;
}

float MoveForward::MeasureDistance() {
    Distance = glm::distance(GetTransform().Position(), player->Position());
    return Distance;
}

void MoveForward::Advance(float speed) {
    // Smooth holds this frame's step along world z, negative for a negative speed: -40 over 0.02 s
    // is -0.8.
    Smooth = speed * dv::Time::DeltaTime();
    dv::Transform& self = GetTransform();
    self.SetPosition(self.Position() + dv::Vector3(0.0f, 0.0f, Smooth));
}

void MoveForward::Circle(const dv::Vector3& axis) {
    if (!target || !StopRotate) return;
    GetTransform().RotateAround(target->GetTransform().Position(), axis,
                                Rotate_Speed * dv::Time::DeltaTime());
}

// The factor for the band edges: 0.1 turns 900 and 950 into 90 and 95. A factor of 0 would bring
// all edges to 0 and make any distance above it count as far, so values that are not positive fall
// back to 1.
float MoveForward::Scale() {
    if (BandScale > 0.0f) return BandScale;
    if (!warnedOfScale) {
        spdlog::error("MoveForward '{}': BandScale {} is not positive, using 1",
                      GetGameObject().Name(), BandScale);
    }
    warnedOfScale = true;
    return 1.0f;
}

void MoveForward::WaypointStep() {
    // The path does not use the player's position, yet the mover waits until a player exists.
    if (!KnowsPlayer()) return;
    if (index < 0 || index >= static_cast<int>(Waypoint.size())) {
        // Bad level data: say so once and leave the mover where it stands.
        if (!warnedOfWaypoints) {
            spdlog::error("MoveForward '{}': no waypoint {} of {}", GetGameObject().Name(), index,
                          Waypoint.size());
        }
        warnedOfWaypoints = true;
        return;
    }
    const dv::Ref<dv::GameObject>& next = Waypoint[static_cast<std::size_t>(index)];
    // An empty entry holds the mover at this index.
    if (!next) return;
    Destination = next->GetTransform().Position();
    dv::Transform& self = GetTransform();
    NewPos = MoveTowards(self.Position(), Destination, WaypointMoveSped * dv::Time::DeltaTime());
    self.SetPosition(NewPos);
    // Distance is to the waypoint here, not to the player as in the other patterns.
    Distance = glm::distance(NewPos, Destination);
    if (Distance > kWaypointReached) return;
    if (index + 1 < static_cast<int>(Waypoint.size())) {
        ++index;
    } else {
        // index stays on the last point, and from the next Update the mover follows the player.
        Smooth_Follow = true;
    }
}

void MoveForward::SmartFollowStep() {
    if (!KnowsPlayer()) return;
    const float d = MeasureDistance();
    const float scale = Scale();
    if (d >= kFollowNear * scale && d < kFollowFar * scale) {
        Advance(EnemyFollowSpeed_Normal);
    } else if (d > kFollowFar * scale) {
        Advance(EnemyFollowSpeed_Faster);
    }
}

void MoveForward::SpiralStep(const dv::Vector3& nearAxis) {
    if (!KnowsPlayer()) return;
    const float d = MeasureDistance();
    const float scale = Scale();
    if (d < kSpiralNear * scale) {
        // Too near: the mover rests, and circling is switched off rather than just skipped, so it
        // doesn't resume merely because the distance grows.
        StopRotate = false;
    } else if (d < kSpiralFar * scale) {
        Advance(EnemyFollowSpeed_Normal);
        Circle(nearAxis);
    } else if (d > kSpiralFar * scale) {
        Advance(EnemyFollowSpeed_Faster);
        // The far band turns about +z in both spirals; nearAxis matters in the near band alone.
        Circle(kForwardAxis);
    }
}

void MoveForward::BossStep() {
    if (!KnowsPlayer()) return;
    const float d = MeasureDistance();
    const float scale = Scale();
    if (d >= kBossNear * scale && d < kBossFar * scale) {
        // The speeds scale with the bands, which keeps the timing: at 0.5 the near band is 460 to
        // 475, and 15 units at 20 per second take 0.75 s, as 30 at 40 do at full scale.
        Advance(kBossSpeedNear * scale);
    } else if (d > kBossFar * scale) {
        Advance(kBossSpeedFar * scale);
    }
}

}  // namespace QX
