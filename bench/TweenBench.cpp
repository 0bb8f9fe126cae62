// Costs of the tweening engine: stepping many concurrent value tweens, and making them.
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Update cost per frame of 10,000 float tweens running at once (one tween pass of the frame
// loop; the frame's other stages are nearly empty in this scene).
void BM_Update10000FloatTweens(benchmark::State& state) {
    engine::testing::TestEngine engine;
    engine::Tweens::SetCapacity(10000, 10);
    std::vector<float> values(10000, 0.0f);
    for (float& value : values) {
        engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine.StepFrame();
    for (auto _ : state) {
        engine.StepFrame();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Update10000FloatTweens)->Unit(benchmark::kMicrosecond);

// Making and killing 1,000 tweens (the churn of widgets restarting their tweens).
void BM_CreateAndKill1000Tweens(benchmark::State& state) {
    engine::testing::TestEngine engine;
    float value = 0;
    std::vector<engine::Tween> tweens(1000);
    for (auto _ : state) {
        for (auto& tween : tweens)
            tween = engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
        for (auto& tween : tweens) tween.Kill();
        engine.StepFrame();
    }
}
BENCHMARK(BM_CreateAndKill1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
