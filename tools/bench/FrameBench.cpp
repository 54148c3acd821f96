// A frame of the engine loop with many objects, each with an Update.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// An Update that does a little real work, so the call is not optimised away.
class Spinner : public dv::Behaviour {
protected:
    void Update() override {
        angle += 90.0f * dv::Time::DeltaTime();
        if (angle > 360.0f) angle -= 360.0f;
    }

private:
    float angle = 0.0f;
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    dv::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        dv::GameObject::Create("Spinner")->AddComponent<Spinner>();
    }
    engine.Tick();
    for (auto _ : state) engine.Tick();
    state.SetLabel("target <= 0.2 ms at 1000 objects");
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
