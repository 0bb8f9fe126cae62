// A whole match at its full size, played headless: five captains (the player's driven by the bot
// driver, four bots) in the game's level scene on one of its built-in 63 x 63 maps, from the level
// builder's first frame until the match rules end it or 15 minutes of game time pass. Frames are
// the game's fixed 1/60 s; the wall clock is read only around them, never by the simulation. One
// iteration is one match; the argument is the seed, which also draws the map.
//
// Counters: game seconds per wall second over the whole match; the peak soldier count (soldiers
// following a captain) and, over the frames at 90 % of it or more, the mean whole frame, the mean
// physics step (behaviours' physics moments, fixed tweens, the physics world and its notices) and
// the physics world's own part. A line per 30 game seconds shows how the match went.
#include "MapMatch.h"

#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kGameTimeCap = 15 * 60;

using bench::Milliseconds;

// Times the physics steps of each frame through the frame's own stages: a step runs from the end
// of the input stage (first step) or of the previous step to the end of its physics stage.
class StepTimer {
public:
    StepTimer() {
        _handles = {
            engine::Engine::AddStageCallback(engine::FrameStage::Input, INT_MAX, [this](float) { _stepStart = Clock::now(); }),
            engine::Engine::AddStageCallback(engine::FrameStage::PhysicsStep, INT_MIN, [this](float) { _worldStart = Clock::now(); }),
            engine::Engine::AddStageCallback(engine::FrameStage::PhysicsStep, INT_MAX, [this](float) {
                const Clock::time_point now = Clock::now();
                stepMs += Milliseconds(now - _stepStart);
                worldMs += Milliseconds(now - _worldStart);
                ++steps;
                _stepStart = now;
            })};
    }
    ~StepTimer() {
        for (int handle : _handles) engine::Engine::RemoveStageCallback(handle);
    }
    StepTimer(const StepTimer&) = delete;
    StepTimer& operator=(const StepTimer&) = delete;

    void Clear() {
        stepMs = worldMs = 0;
        steps = 0;
    }

    double stepMs = 0;
    double worldMs = 0;
    int steps = 0;

private:
    std::vector<int> _handles;
    Clock::time_point _stepStart;
    Clock::time_point _worldStart;
};

struct FrameSample {
    double frameMs = 0;
    double stepMs = 0;
    double worldMs = 0;
    int steps = 0;
    int soldiers = 0;
};

// MAPMATCH_SECONDS caps the game time lower, for quicker comparisons of a match's busy start.
float GameTimeCap() {
    const char* text = std::getenv("MAPMATCH_SECONDS");
    const float seconds = text ? std::strtof(text, nullptr) : 0;
    return seconds > 0 ? std::min(seconds, kGameTimeCap) : kGameTimeCap;
}

void BM_MapMatch5Captains(benchmark::State& state) {
    const auto seed = static_cast<uint32_t>(state.range(0));
    const float gameTimeCap = GameTimeCap();
    for (auto _ : state) {
        bench::Match match(seed);
        if (match.mapName().empty()) {
            state.SkipWithError("the level built no map");
            return;
        }
        const std::string mapName = match.mapName();

        StepTimer timer;
        std::vector<FrameSample> samples;
        samples.reserve(static_cast<size_t>(gameTimeCap / bench::kMatchFrameTime) + 1);
        FrameSample window;
        int windowFrames = 0;
        int peakCaptains = 0;
        const Clock::time_point start = Clock::now();
        bool ended = false;
        while (static_cast<float>(samples.size()) * bench::kMatchFrameTime < gameTimeCap) {
            timer.Clear();
            const Clock::time_point before = Clock::now();
            match.StepFrame();
            FrameSample sample{Milliseconds(Clock::now() - before), timer.stepMs, timer.worldMs, timer.steps, 0};
            const bench::MatchCount count = match.Count();
            sample.soldiers = count.soldiers;
            samples.push_back(sample);
            peakCaptains = std::max(peakCaptains, count.captainsAlive);
            window.frameMs += sample.frameMs;
            window.stepMs += sample.stepMs;
            window.steps += sample.steps;
            if (++windowFrames == 30 * 60) {
                std::printf("  %5.0f s: captains %d, soldiers %3d, frame %.2f ms, step %.2f ms\n",
                            static_cast<double>(samples.size()) * bench::kMatchFrameTime, count.captainsAlive, count.soldiers,
                            window.frameMs / windowFrames, window.steps ? window.stepMs / window.steps : 0.0);
                std::fflush(stdout);
                window = FrameSample();
                windowFrames = 0;
            }
            if (match.Ended()) {
                ended = true;
                break;
            }
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double gameSeconds = static_cast<double>(samples.size()) * bench::kMatchFrameTime;

        int peak = 0;
        for (const FrameSample& s : samples) peak = std::max(peak, s.soldiers);
        FrameSample atPeak;
        int peakFrames = 0;
        double worstFrame = 0;
        for (const FrameSample& s : samples) {
            if (peak == 0 || s.soldiers * 10 < peak * 9) continue;
            atPeak.frameMs += s.frameMs;
            atPeak.stepMs += s.stepMs;
            atPeak.worldMs += s.worldMs;
            atPeak.steps += s.steps;
            worstFrame = std::max(worstFrame, s.frameMs);
            ++peakFrames;
        }
        const bench::MatchCount last = match.Count();
        const bool won = match.Won();
        std::printf("map %s: %s after %.1f s of game time (%.1f s wall), captains %d of %d alive, soldiers %d; "
                    "peak soldiers %d over %d frames\n",
                    mapName.c_str(), !ended ? "unfinished" : won ? "win" : "loss", gameSeconds, wall,
                    last.captainsAlive, peakCaptains, last.soldiers, peak, peakFrames);
        std::fflush(stdout);

        state.counters["game_s"] = gameSeconds;
        state.counters["game_s_per_wall_s"] = gameSeconds / wall;
        state.counters["peak_soldiers"] = peak;
        if (peakFrames > 0) {
            state.counters["frame_ms_at_peak"] = atPeak.frameMs / peakFrames;
            state.counters["worst_frame_ms_at_peak"] = worstFrame;
            if (atPeak.steps > 0) {
                state.counters["step_ms_at_peak"] = atPeak.stepMs / atPeak.steps;
                state.counters["physics_world_ms_at_peak"] = atPeak.worldMs / atPeak.steps;
            }
        }
    }
}
BENCHMARK(BM_MapMatch5Captains)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
