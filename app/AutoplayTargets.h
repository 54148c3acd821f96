#pragma once

#include <string_view>
#include <vector>

#include "app/AutoplayTarget.h"

namespace dv {
class Camera;
}

namespace QX {
class DroidController;
class EnemyController;
class MoveBullet;
class MoveToObject;
class PlayerController;
}  // namespace QX

namespace dv::app {

// What the built-in player sees of the level at one moment: the enemy bullets still far enough
// to be sent back, the shooters, then the other soldiers and the droids that fight the player
// now, nearest first. A unit that the throws already flying at it will kill is left to them.
class AutoplayTargets {
public:
    // Looks once over the active objects of the loaded scenes.
    AutoplayTargets(const QX::PlayerController& player, const Camera& camera);

    // Most urgent first.
    std::vector<AutoplayTarget> Ranked() const;

private:
    void Collect();
    void AddBullets(std::vector<AutoplayTarget>& found) const;
    void AddSoldiers(std::vector<AutoplayTarget>& found) const;
    void AddDroids(std::vector<AutoplayTarget>& found) const;
    bool FightsNow(const GameObject& unit) const;
    bool OnScreen(const Vector3& world) const;
    // Throws in flight at ROOT or its parts.
    int KnivesAt(const GameObject& root) const;
    // The health those throws will take when they land, for a unit that loses BODYHIT to a
    // body part and HEADHIT to its head.
    float PendingDamage(const GameObject& root, float bodyHit, float headHit) const;
    float DistanceTo(const Vector3& world) const;
    // The world centres of ROOT's solid colliders that a ray would report tagged TAG and that
    // show on the screen.
    std::vector<Vector3> PartCentres(const GameObject& root, std::string_view tag) const;

    const QX::PlayerController& player;
    const Camera& camera;
    std::vector<QX::EnemyController*> soldiers;
    std::vector<QX::DroidController*> droids;
    std::vector<QX::MoveBullet*> bullets;
    std::vector<QX::MoveToObject*> knives;
};

}  // namespace dv::app
