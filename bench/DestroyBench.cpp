// Cost of destroying many roots, alone, with a static collider each, and with routines running on
// an unrelated object: in one frame (the frame's physics step over every collider included), and
// immediately (the destruction alone). Time per root should stay flat from 1k to 50k.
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

// Roots of the benchmark's kind, made outside the timing and brought into the physics world.
class Churn {
public:
    explicit Churn(benchmark::State& state)
        : _roots(static_cast<int>(state.range(0))), _extra(static_cast<Extra>(state.range(1))) {
        if (_extra == kRoutinesElsewhere) {
            auto* host = engine::GameObject::Create("RoutineHost")->AddComponent<Idle>();
            for (int i = 0; i < kRoutines; ++i) host->StartRoutine(Forever(&_resumes));
        }
        _objects.resize(static_cast<size_t>(_roots));
    }
    ~Churn() { benchmark::DoNotOptimize(_resumes); }

    std::vector<engine::GameObject*>& Make(benchmark::State& state) {
        state.PauseTiming();
        for (int i = 0; i < _roots; ++i) {
            auto* object = engine::GameObject::Create("Churn");
            object->transform()->set_position({static_cast<float>(i % 200) * 3, 0, static_cast<float>(i / 200) * 3});
            object->AddComponent<Idle>();
            if (_extra == kColliders) object->AddComponent<engine::BoxCollider>();
            _objects[static_cast<size_t>(i)] = object;
        }
        _engine.StepFrame();
        state.ResumeTiming();
        return _objects;
    }
    engine::testing::TestEngine& engine() { return _engine; }
    int roots() const { return _roots; }

private:
    engine::testing::TestEngine _engine;
    int _roots;
    Extra _extra;
    int _resumes = 0;
    std::vector<engine::GameObject*> _objects;
};

void BM_DestroyRootsInAFrame(benchmark::State& state) {
    Churn churn(state);
    for (auto _ : state) {
        for (auto* object : churn.Make(state)) engine::Destroy(object);
        churn.engine().StepFrame();
    }
    state.SetItemsProcessed(state.iterations() * churn.roots());
}

void BM_DestroyRootsImmediately(benchmark::State& state) {
    Churn churn(state);
    for (auto _ : state)
        for (auto* object : churn.Make(state)) engine::DestroyImmediate(object);
    state.SetItemsProcessed(state.iterations() * churn.roots());
}

BENCHMARK(BM_DestroyRootsInAFrame)
    ->ArgNames({"roots", "extra"})
    ->ArgsProduct({{1000, 10000, 50000}, {kNothing, kColliders, kRoutinesElsewhere}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyRootsImmediately)
    ->ArgNames({"roots", "extra"})
    ->ArgsProduct({{1000, 10000, 50000}, {kNothing, kColliders, kRoutinesElsewhere}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
