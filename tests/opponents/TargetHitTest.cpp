#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/EnemyCountChecker.h"
#include "game/gameplay/MoveToObject.h"
#include "game/gameplay/PlayerController.h"
#include "game/opponents/DroidController.h"
#include "game/opponents/EnemyController.h"
#include "game/opponents/EnemyFillBar.h"
#include "game/opponents/RefugeeController.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

constexpr float kNoHealth = std::numeric_limits<float>::quiet_NaN();

// One projectile landing on one kind of figure, and what the figure makes of it.
struct TargetCase {
    const char* label;
    const char* prefab;  // the figure "Target", alone in Group0 at the player's stop
    json set;            // overrides on the figure
    const char* part;    // what the projectile is thrown at, below "Target"
    float healthAfter;   // kNoHealth for a figure without health
    bool knockedDown;    // a ragdoll off its animation, or a droid falling
    bool gateOpens;      // the group's last fighter: counted, hostages released, run resumed
};

class TargetHitTest : public OpponentLevel {
protected:
    static GameObject& Target() { return *At("Group0/Target"); }

    static float Health() {
        if (const auto* soldier = Target().GetComponent<QX::EnemyController>()) {
            return soldier->totalHealth;
        }
        if (const auto* droid = Target().GetComponent<QX::DroidController>()) {
            return droid->totalHealth;
        }
        return kNoHealth;
    }

    static bool KnockedDown() {
        if (const auto* soldier = Target().GetComponent<QX::EnemyController>()) {
            return !soldier->ragdolls.front()->IsKinematic();
        }
        if (const auto* droid = Target().GetComponent<QX::DroidController>()) {
            return droid->RB->UseGravity();
        }
        return !Target().GetComponent<QX::RefugeeController>()->ragdolls.front()->IsKinematic();
    }

    // The group still lists the target among its fighters.
    static bool Listed(const QX::EnemyCountChecker& group) {
        for (const auto& unit : group.Enemies) {
            if (unit.Get() == &Target()) return true;
        }
        for (const auto& unit : group.Droids) {
            if (unit.Get() == &Target()) return true;
        }
        return false;
    }
};

TEST_F(TargetHitTest, EachFigureTakesTheProjectileItsOwnWay) {
    const TargetCase cases[] = {
        {"soldier, body", "Soldier", json::object(), "Hips/Spine", 75.0f, true, false},
        {"soldier, head", "Soldier", json::object(), "Hips/Spine/Head", 0.0f, true, true},
        {"droid, hurt", "Droid", json::object(), "", 75.0f, false, false},
        {"droid, last health",
         "Droid",
         {{"DroidController", {{"totalHealth", 25.0}}}},
         "",
         0.0f,
         true,
         true},
        {"hostage", "Hostage", json::object(), "Hips/Spine", kNoHealth, true, false},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.label);
        const Vector3 at = c.prefab == std::string("Droid") ? Vector3{0.0f, 2.5f, 8.0f}
                                                            : Vector3{0.0f, 0.0f, 8.0f};
        LoadWith({Unit(c.prefab, "Target", at, c.set),
                  Unit("Hostage", "Bystander", {-2.0f, 0.0f, 8.0f})});
        const std::string path = std::string("Group0/Target") + (*c.part ? "/" : "") + c.part;
        GameObject* part = At(path);
        ASSERT_NE(part, nullptr) << path;
        ThrowAt(*part);

        // The projectile's own part, shared by every figure: stuck in the part, no longer
        // colliding, its damage spent exactly when the figure lost health.
        auto* knife = Object::FindObjectOfType<QX::MoveToObject>();
        ASSERT_NE(knife, nullptr);
        EXPECT_EQ(knife->GetTransform().Parent(), &part->GetTransform());
        EXPECT_TRUE(knife->rb->IsKinematic());
        EXPECT_FALSE(knife->col->IsEnabled());
        EXPECT_EQ(knife->HealthReduced, !std::isnan(c.healthAfter));

        // The figure's part.
        if (std::isnan(c.healthAfter)) {
            EXPECT_TRUE(std::isnan(Health()));
        } else {
            EXPECT_FLOAT_EQ(Health(), c.healthAfter);
        }
        EXPECT_EQ(KnockedDown(), c.knockedDown);
        const auto& group = *On<QX::EnemyCountChecker>("Group0");
        EXPECT_EQ(Listed(group), !c.gateOpens && !std::isnan(c.healthAfter));
        EXPECT_EQ(QX::EnemyFillBar::instance->count, c.gateOpens ? 1 : 0);
        const auto& bystander = *On<QX::RefugeeController>("Bystander");
        EXPECT_EQ(bystander.DialoguePanel->ActiveSelf(), !c.gateOpens);
        EXPECT_EQ(bystander.HappyParticleSystem->IsPlaying(), c.gateOpens);
        // 0.7 s of game time, a little longer in real time behind a kill's slow motion.
        Seconds(1.0f);
        EXPECT_EQ(Player().followOnPath, c.gateOpens) << "the run resumes after the gate";
    }
}

}  // namespace
}  // namespace dv::test
