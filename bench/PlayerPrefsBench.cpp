#include "engine/platform/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A store in a fresh temporary folder for the life of one benchmark.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
        PlayerPrefs::Open(_path);
    }
    ~StoreFolder() {
        PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

private:
    fs::path _path;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back("TavikVarKey" + std::to_string(i));
    return keys;
}

// 10,000 writes in one frame, committed as that frame's one transaction.
void BM_PlayerPrefs_TenThousandWritesInOneFrame(benchmark::State& state) {
    StoreFolder folder;
    const std::vector<std::string> keys = Keys(10'000);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& key : keys) PlayerPrefs::SetInt(key, round);
        PlayerPrefs::CommitFrame();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_PlayerPrefs_TenThousandWritesInOneFrame)->Unit(benchmark::kMillisecond);

// One write per frame over 1,000 frames: a transaction per frame.
void BM_PlayerPrefs_OneWritePerFrameOverAThousandFrames(benchmark::State& state) {
    StoreFolder folder;
    int value = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 1000; ++frame) {
            PlayerPrefs::SetFloat("levelDuration", static_cast<float>(++value));
            PlayerPrefs::CommitFrame();
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PlayerPrefs_OneWritePerFrameOverAThousandFrames)->Unit(benchmark::kMillisecond);

}  // namespace
