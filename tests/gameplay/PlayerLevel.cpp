/*
 * Builds levels around the Player prefab as JSON and runs them frame by frame until something
 * happens. The builders only return JSON, so a test can combine their results before
 * LoadPlayerLevel passes the list on; the lookups and the two frame loops then work on the live
 * objects. References are paths from a root object, so the names given to Rail and Group must
 * agree with the paths used by RailRefs and Soldier.
 */
#include "tests/gameplay/PlayerLevel.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/gameplay/MoveToObject.h"

namespace dv::test {

namespace {

using nlohmann::json;

// Three seconds at 60 frames each, covering the wait for the release as well as the flight.
constexpr int kMaxFlightFrames = 180;

json Vec(const Vector3& v) {
    return {v.x, v.y, v.z};
}

json Part(const std::string& name, const std::string& tag, const Vector3& position, json collider) {
    return {{"name", name},
            {"tag", tag},
            {"position", Vec(position)},
            {"components",
             {{{"type", "Rigidbody"}, {"mass", 1.0}, {"useGravity", false}},
              std::move(collider),
              {{"type", "MeshRenderer"}, {"mesh", "Box"}, {"color", "#8A7F55"}}}}};
}

// Projectiles whose Throw is unset don't count; with several flying, the first one found wins.
QX::MoveToObject* InFlight() {
    for (QX::MoveToObject* projectile : Object::FindObjectsOfType<QX::MoveToObject>()) {
        if (projectile->Throw) return projectile;
    }
    return nullptr;
}

}  // namespace

PlayerLevel::~PlayerLevel() {
    // The time scale is static and outlives the fixture, so a changed scale would carry into the
    // next test.
    Time::SetTimeScale(1.0f);
}

bool PlayerLevel::LoadPlayerLevel(const std::vector<json>& extra, const json& playerFields) {
    // An array even with one entry, because the extra objects are appended to it.
    json objects = json::array({{{"prefab", "Player"},
                                 {"name", "Player"},
                                 {"set", {{"PlayerController", playerFields}}}}});
    for (const json& object : extra) objects.push_back(object);
    return LoadFlowLevel(0, 0, objects);
}

json PlayerLevel::RailPoint(const std::string& name, const Vector3& position, int stop,
                            const std::string& tag) {
    json point = {{"name", name}, {"tag", tag}, {"position", Vec(position)}};
    if (stop >= 0) point["components"] = {{{"type", "WayPointStopper"}, {"index", stop}}};
    return point;
}

json PlayerLevel::Rail(const std::vector<json>& points) {
    return {{"name", "Rail"}, {"children", json(points)}};
}

json PlayerLevel::RailRefs(const std::vector<json>& points) {
    json refs = json::array();
    for (const json& point : points) {
        // P0 becomes "Rail/P0", which matches only while Rail names its object "Rail".
        refs.push_back({{"ref", "Rail/" + point["name"].get<std::string>()}});
    }
    return refs;
}

json PlayerLevel::Group(const std::string& name, int setNum, const std::vector<json>& units) {
    return {{"name", name},
            {"components", json::array({{{"type", "EnemyCountChecker"}, {"SetNum", setNum}}})},
            {"children", json(units)}};
}

json PlayerLevel::Soldier(const std::string& path, const Vector3& position, float health,
                          float bodyHit, float headHit) {
    // The name is what follows the last slash: "Group0/Soldier" gives "Soldier". Without a slash
    // rfind yields npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    json body = Part("Body", "Enemy", {0.0f, 1.0f, 0.0f},
                     {{"type", "BoxCollider"}, {"size", {0.5, 0.8, 0.3}}});
    json head =
        Part("Head", "Head", {0.0f, 1.8f, 0.0f}, {{"type", "SphereCollider"}, {"radius", 0.15}});
    return {{"name", name},
            {"position", Vec(position)},
            {"components",
             json::array({{{"type", "EnemyController"},
                           {"ragdolls", {{{"ref", path + "/Body"}}, {{"ref", path + "/Head"}}}},
                           {"totalHealth", health},
                           {"healthReduceOnBodyHit", bodyHit},
                           {"healthReduceOnHeadHit", headHit}}})},
            {"children", {body, head}}};
}

QX::PlayerController& PlayerLevel::Player() {
    auto* player = On<QX::PlayerController>("Player");
    EXPECT_NE(player, nullptr);
    return *player;
}

GameObject* PlayerLevel::PlayerPart(const std::string& path) {
    Transform* part = Player().GetTransform().Find(path);
    return part == nullptr ? nullptr : &part->GetGameObject();
}

bool PlayerLevel::ThrowAndLand(GameObject& part) {
    Player().ThrowKnife(&part, part.GetTransform().Position());
    // A Ref reads as empty once its object is destroyed, where a raw pointer kept across frames
    // would dangle.
    Ref<QX::MoveToObject> projectile;
    bool released = false;
    for (int frame = 0; frame < kMaxFlightFrames; ++frame) {
        Frames(1);
        if (!released) {
            projectile = InFlight();
            released = static_cast<bool>(projectile);
            continue;
        }
        // Some arrivals destroy the projectile at once.
        if (!projectile || !projectile->Throw) return true;
    }
    return false;
}

float PlayerLevel::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0f);
    // Counting from 1 includes the frame just run: a condition first true after frame 30 gives
    // 0.5, and the smallest result is 1/60.
    for (int frame = 1; frame <= frames; ++frame) {
        Frames(1);
        if (condition()) return static_cast<float>(frame) / 60.0f;
    }
    return -1.0f;
}

}  // namespace dv::test
