// Costs of the engine core: frames, object churn, template copies and routine resumes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

// Times the engine core by stepping a TestEngine by hand, with Ticker as the smallest component
// that does work in a frame. Destruction is requested first and followed by a StepFrame inside the
// timed loop, so the cost of carrying it out is included.
struct Ticker : engine::Behaviour {
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

void BM_FrameWith10000Behaviours(benchmark::State& state) {
    engine::testing::TestEngine engine;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    // An untimed frame first, so that work done once for new components stays out of the
    // measurement.
    engine.StepFrame();
    for (auto _ : state) engine.StepFrame();
}
BENCHMARK(BM_FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy10000Objects(benchmark::State& state) {
    engine::testing::TestEngine engine;
    std::vector<engine::GameObject*> objects(10000);
    for (auto _ : state) {
        for (auto& object : objects) {
            object = engine::GameObject::Create("churn");
            object->AddComponent<Ticker>();
        }
        for (auto* object : objects) engine::Destroy(object);
        engine.StepFrame();
    }
}
BENCHMARK(BM_CreateAndDestroy10000Objects)->Unit(benchmark::kMillisecond);

void BM_Instantiate20ObjectTemplate1000Times(benchmark::State& state) {
    engine::testing::TestEngine engine;
    auto* root = engine::GameObject::CreateDetached("template");
    root->AddComponent<Ticker>();
    engine::Transform* parent = root->transform();
    for (int i = 1; i < 20; ++i) {
        auto* child = engine::GameObject::CreateDetached("part");
        child->AddComponent<Ticker>();
        // Every fourth part hangs from the root and the others from the part before: 1-2-3, then
        // 4-5-6-7, up to 16-19. That makes five chains under the root, 20 objects in all.
        child->transform()->SetParent(i % 4 == 0 ? root->transform() : parent, false);
        parent = child->transform();
    }
    for (auto _ : state) {
        // Copies 20,000 objects per iteration before the single frame that follows.
        for (int i = 0; i < 1000; ++i) engine::Destroy(engine::Instantiate(root));
        engine.StepFrame();
    }
}
BENCHMARK(BM_Instantiate20ObjectTemplate1000Times)->Unit(benchmark::kMillisecond);

// Never finishes by itself; each resume adds one to the counter and waits for the next frame.
engine::Routine Spin(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

void BM_100000RoutineResumes(benchmark::State& state) {
    engine::testing::TestEngine engine;
    auto* host = engine::GameObject::Create("host")->AddComponent<Ticker>();
    int counter = 0;
    for (int i = 0; i < 1000; ++i) host->StartRoutine(Spin(&counter));
    for (auto _ : state) {
        // 1000 routines over 100 frames give the 100,000 resumes.
        for (int frame = 0; frame < 100; ++frame) engine.StepFrame();
    }
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_100000RoutineResumes)->Unit(benchmark::kMillisecond);

}  // namespace
