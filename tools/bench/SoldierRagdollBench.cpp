// One physics step with ten soldiers of content/prefabs/Soldier.json knocked down as ragdolls
// the way the game kills them, lying on the floor of a stop. Target: <= 1 ms per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/AutoplayMenu.h"
#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "game/opponents/EnemyController.h"
#include "tools/bench/BenchSession.h"

namespace {

constexpr int kSoldiers = 10;
constexpr int kFramesToMenu = 1200;

// Ten soldiers in two rows on a floor, knocked down as a fall or a blast kills them.
std::vector<dv::Rigidbody*> KnockedDownSoldiers(const dv::Prefab& soldier) {
    dv::GameObject* floor = dv::GameObject::Create("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<dv::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
    std::vector<QX::EnemyController*> soldiers;
    for (int i = 0; i < kSoldiers; ++i) {
        const dv::Vector3 at{1.5f * static_cast<float>(i % 2), 0.0f, 2.0f * static_cast<float>(i)};
        dv::GameObject* copy = soldier.Instantiate(at, dv::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        soldiers.push_back(copy->GetComponent<QX::EnemyController>());
    }
    dv::Engine::Current().Tick();  // every soldier starts
    std::vector<dv::Rigidbody*> parts;
    for (QX::EnemyController* enemy : soldiers) {
        enemy->totalHealth = 0.0f;
        enemy->ActiveRagdoll(nullptr, 0.0f, dv::Vector3(0.0f));
        auto bodies = enemy->GetGameObject().GetComponentsInChildren<dv::Rigidbody>();
        parts.insert(parts.end(), bodies.begin(), bodies.end());
    }
    return parts;
}

// Arg 0: the ragdolls as they come to rest (Bullet lets still bodies sleep). Arg 1: every part
// kept awake, the cost while they are still settling.
void BM_PhysicsStepTenSoldierRagdolls(benchmark::State& state) {
    dv::bench::BenchSession game;
    std::string error;
    const dv::Prefab* soldier =
        game.Started() ? game.Session().Prefabs().Get("Soldier", error) : nullptr;
    if (soldier == nullptr) {
        state.SkipWithError((game.Error() + error).c_str());
        return;
    }
    dv::Engine& engine = game.Session().GetEngine();
    // The boot scene gives way to the menu after its splash, and the soldiers would go with it:
    // they lie in the menu's scene, which stays.
    for (int frame = 0; frame < kFramesToMenu && !dv::app::AutoplayMenu::Reached(); ++frame)
        engine.Tick();
    const std::vector<dv::Rigidbody*> parts = KnockedDownSoldiers(*soldier);
    engine.RunFrames(120);
    auto& world = *engine.GetSystem<dv::PhysicsWorld>();
    const bool keepAwake = state.range(0) != 0;
    for (auto _ : state) {
        if (keepAwake) {
            for (dv::Rigidbody* part : parts) part->WakeUp();
        }
        world.Step();
    }
    int dynamic = 0;
    float highest = 0.0f;
    for (const dv::Rigidbody* part : parts) {
        dynamic += part->IsKinematic() ? 0 : 1;
        highest = std::max(highest, part->GetTransform().Position().y);
    }
    state.counters["bodies"] = static_cast<double>(parts.size());
    state.counters["dynamic"] = dynamic;
    // Proof that they lie on the floor rather than standing or flying apart.
    state.counters["highestY"] = highest;
    state.SetLabel(keepAwake ? "all awake; target <= 1 ms" : "settled; target <= 1 ms");
}
BENCHMARK(BM_PhysicsStepTenSoldierRagdolls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
