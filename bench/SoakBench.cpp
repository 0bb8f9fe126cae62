// Soak check, run by hand (scripts/soak.sh): plays many levels headless through the real
// screens, each a real match on a map level, and reports resident memory after warm-up and at
// the end. Not a timing benchmark: it runs once. SOAK_LEVELS (default 1000) and
// SOAK_LEVEL_SECONDS (default 0.05: the game time a level is held at most) set the run.
#include "content/GameRun.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

void BM_SoakUnattendedLevels(benchmark::State& state) {
    const int levels = static_cast<int>(EnvNumber("SOAK_LEVELS", 1000));
    const float levelSeconds = static_cast<float>(EnvNumber("SOAK_LEVEL_SECONDS", 0.05));
    const int step = std::max(1, levels / 10);
    for (auto _ : state) {
        // One sample per tenth of the run, counted from the unattended player's own log lines.
        // SOAK_CUT_AFTER=N ends the process at once after N levels, with the run still alive, so a
        // heap profiler lists what is live mid-run (two cuts compared show what grows).
        const int cutAfter = static_cast<int>(EnvNumber("SOAK_CUT_AFTER", 0));
        std::vector<std::pair<int, long>> samples;
        int played = 0;
        const int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
            if (entry.message.rfind("Unattended play: ", 0) != 0) return;
            if (++played == cutAfter) std::_Exit(0);
            if (played % step != 0) return;
            samples.emplace_back(played, ResidentKilobytes());
            // At once, so a run cut short still shows how it went.
            std::printf("  after %7d levels: resident %7.2f MB\n", played, samples.back().second / 1024.0);
            std::fflush(stdout);
        });
        engine::Log::SetConsoleEnabled(false);
        // Per process, so two soaks can run side by side.
        const std::filesystem::path dataDir =
            std::filesystem::temp_directory_path() / ("crowdbattle-soak-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        content::RunOptions options;
        options.dataDir = dataDir.string();
        options.playLevels = levels;
        options.levelSeconds = levelSeconds;
        options.configUrl = "";
        const content::RunSummary summary = content::RunGame(options);
        engine::Log::SetConsoleEnabled(true);
        engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(dataDir);

        std::printf("levels played %d of %d, frames %ld\n", summary.levelsPlayed, levels, summary.frames);
        if (samples.size() >= 2) {
            const double warm = static_cast<double>(samples.front().second);
            const double end = static_cast<double>(samples.back().second);
            state.counters["rss_warm_MB"] = warm / 1024.0;
            state.counters["rss_end_MB"] = end / 1024.0;
            state.counters["growth_pct"] = 100.0 * (end - warm) / warm;
            std::printf("growth after warm-up: %+.2f %%\n", 100.0 * (end - warm) / warm);
        }
        state.counters["levels"] = summary.levelsPlayed;
    }
}
BENCHMARK(BM_SoakUnattendedLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
