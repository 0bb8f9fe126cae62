// Cost of destroying many roots in one frame, alone, with a static collider each, and with
// routines running on an unrelated object. Time per root should stay flat from 1k to 50k.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

enum Extra { kNothing = 0, kColliders = 1, kRoutinesElsewhere = 2 };
constexpr int kRoutines = 1000;

struct Idle : engine::Behaviour {};

engine::Routine Forever(int* resumes) {
    for (;;) {
        ++*resumes;
        co_await engine::NextFrame();
    }
}

void BM_DestroyRoots(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    const auto extra = static_cast<Extra>(state.range(1));
    engine::testing::TestEngine engine;
    int resumes = 0;
    if (extra == kRoutinesElsewhere) {
        auto* host = engine::GameObject::Create("RoutineHost")->AddComponent<Idle>();
        for (int i = 0; i < kRoutines; ++i) host->StartRoutine(Forever(&resumes));
    }
    std::vector<engine::GameObject*> objects(static_cast<size_t>(roots));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < roots; ++i) {
            auto* object = engine::GameObject::Create("Churn");
            object->transform()->set_position({static_cast<float>(i % 200) * 3, 0, static_cast<float>(i / 200) * 3});
            object->AddComponent<Idle>();
            if (extra == kColliders) object->AddComponent<engine::BoxCollider>();
            objects[static_cast<size_t>(i)] = object;
        }
        engine.StepFrame();  // colliders reach the physics world
        state.ResumeTiming();
        for (auto* object : objects) engine::Destroy(object);
        engine.StepFrame();
    }
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * roots);
}
BENCHMARK(BM_DestroyRoots)
    ->ArgNames({"roots", "extra"})
    ->ArgsProduct({{1000, 10000, 50000}, {kNothing, kColliders, kRoutinesElsewhere}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
