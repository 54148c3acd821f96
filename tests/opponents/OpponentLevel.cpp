/*
 * Builds a small playable level around the opponents under test and drives the player's throws in
 * it. Level supplies the fixed scene, and LoadWith adds the test's own units and objects. The
 * throwing helpers go through the player's real controls and then call the release that an
 * animation event would otherwise trigger. ThrowAt also steps frames until the projectile has
 * landed, so a test can check the outcome at once. The lookups at the end dereference what they
 * find and need a loaded level.
 */
#include "tests/opponents/OpponentLevel.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/MoveToObject.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/RayCaster.h"
#include "game/opponents/EnemyController.h"
#include "game/profile/Controller.h"

namespace dv::test {

namespace {
using nlohmann::json;

// Units become children of Group0, under its EnemyCountChecker, while extras are appended as root
// objects after the fixed scene. The ground box is 1 m thick and centred at y -0.5, which puts its
// top at y 0.
json Level(const std::vector<json>& units, const std::vector<json>& extra) {
    json objects = json::array({
        {{"name", "Ground"},
         {"position", {0, -0.5, 0}},
         {"components", {{{"type", "BoxCollider"}, {"size", {80, 1, 80}}}}}},
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 2.5, 0}},
         {"components", {{{"type", "Camera"}}}}},
        {{"name", "Player"},
         {"tag", "Player"},
         {"components",
          {{{"type", "PlayerController"},
            {"KnifeTemplate", {{"prefab", "Knife"}}},
            {"DummyKnife", {{"ref", "Player/Hand"}}}},
           {{"type", "RayCaster"}, {"dummyPos", {{"prefab", "DummyPos"}}}}}},
         {"children", {{{"name", "Hand"}, {"position", {0.2, 2.2, 0.4}}}}}},
        {{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}}},
         {"children",
          {{{"name", "KillBar"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "Image"}, {"fillAmount", 0.5}},
              {{"type", "EnemyFillBar"}, {"FillBar", {{"ref", "Canvas/KillBar"}}}}}}}}}},
        {{"name", "Group0"},
         {"components", {{{"type", "EnemyCountChecker"}, {"SetNum", 0}}}},
         {"children", json(units)}},
    });
    for (const json& object : extra) objects.push_back(object);
    return {{"objects", objects}};
}
}  // namespace

void OpponentLevel::LoadWith(const std::vector<json>& units, const std::vector<json>& extra) {
    // The controller is spawned first, so it already exists when the level's components are
    // created.
    Spawn<QX::Controller>("Controller");
    std::string error;
    // A failed ASSERT returns from this function only; the calling test carries on with whatever
    // was loaded.
    ASSERT_TRUE(LoadLevel(Level(units, extra), &error)) << error;
}

json OpponentLevel::Unit(std::string_view prefab, std::string_view name, const Vector3& position,
                         const json& set) {
    // The half turn about y makes a unit placed ahead of the player, at positive z, face back
    // towards the origin.
    json unit = {{"prefab", prefab},
                 {"name", name},
                 {"position", {position.x, position.y, position.z}},
                 {"rotation", {0, 180, 0}}};
    if (!set.empty()) unit["set"] = set;
    return unit;
}

void OpponentLevel::ReleaseAt(GameObject& target, const Vector3& point) {
    // The player's own throw: aim, then the release that the throw animation's event calls.
    Player().ThrowKnife(&target, point);
    Player().ResetThrowAnim();
}

void OpponentLevel::TapToThrow(const Vector3& world) {
    // The tap has to come before the shot, because it supplies the point that the shot is aimed
    // at.
    TapAt(ScreenPointOf(world));
    // What the screen's shoot button and then the throw animation's event call.
    On<QX::RayCaster>("Player")->OnShoot();
    Player().ResetThrowAnim();
}

void OpponentLevel::ThrowAt(std::string_view path) {
    GameObject* target = At(path);
    ASSERT_NE(target, nullptr) << path;
    ThrowAt(*target);
}

void OpponentLevel::ThrowAt(GameObject& target) {
    const auto* shape = target.GetComponent<Collider>();
    // A collider may be offset from its object's origin, so the centre of its bounds is the surer
    // aim. The object's position serves when it has no collider.
    const Vector3 point =
        shape != nullptr ? shape->GetBounds().center : target.GetTransform().Position();
    ReleaseAt(target, point);
    // Flights here take under a second; the projectile stops flying when it lands.
    ASSERT_TRUE(RunUntil(
        [] {
            // Every projectile in the scene must have stopped. If none is left the loop finds
            // nothing, and that counts as landed too.
            for (auto* knife : Object::FindObjectsOfType<QX::MoveToObject>()) {
                if (knife->Throw) return false;
            }
            return true;
        },
        2.0f))
        << "the projectile never landed on " << target.Name();
}

bool OpponentLevel::RunUntil(const std::function<bool()>& done, float seconds) {
    // Adding a half rounds to the nearest frame at 60 per second, so 2.0 s gives 120 frames even
    // if the product falls slightly short.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    // Asked once more after the last frame, so a condition met during that frame still counts.
    // With a limit of zero this is the only check.
    return done();
}

GameObject* OpponentLevel::At(std::string_view path) {
    // Splits at the first slash: "Soldier/Hips/Spine" finds the root "Soldier", then searches
    // below it for "Hips/Spine". Without a slash the whole path is the root's name. A missing root
    // or child gives null.
    const std::size_t slash = path.find('/');
    GameObject* root = Named(path.substr(0, slash));
    if (root == nullptr || slash == std::string_view::npos) return root;
    Transform* found = root->GetTransform().Find(path.substr(slash + 1));
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

QX::PlayerController& OpponentLevel::Player() {
    return *On<QX::PlayerController>("Player");
}

QX::EnemyController& OpponentLevel::Soldier(std::string_view name) {
    return *On<QX::EnemyController>(name);
}

float OpponentLevel::Y(std::string_view path) {
    return At(path)->GetTransform().Position().y;
}

}  // namespace dv::test
