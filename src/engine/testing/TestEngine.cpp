/*
 * Starts a headless engine from reset global state, steps it frame by frame and tears it down
 * again. The constructor ends any engine still running, resets the statics and only then
 * initialises, so nothing from an earlier test carries over. A data folder is deleted at the end
 * only if it was created here.
 */
#include "engine/testing/TestEngine.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/LayerMask.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace engine::testing {
namespace {
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    // The process id separates parallel test processes, the counter separates engines within one
    // process, and the random part avoids folders left by an earlier process with the same id.
    std::random_device device;
    auto folder = std::filesystem::temp_directory_path() /
                  ("crowdbattle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                   std::to_string(device()));
    std::filesystem::create_directories(folder);
    return folder;
}
}  // namespace

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options) : _options(std::move(options)) {
    if (Engine::IsInitialized()) Engine::Shutdown();
    _log = std::make_unique<LogCapture>();
    if (_options.quietConsole) Log::SetConsoleEnabled(false);
    if (_options.dataDir.empty()) {
        _dataDir = FreshFolder();
        _ownsDataDir = true;
    } else {
        _dataDir = _options.dataDir;
    }
    Time::ResetForTests();
    Application::ResetForTests();
    InputFeed::Reset();
    LayerMask::ResetLayerNames();
    // A fixed seed makes random sequences repeat from run to run.
    Random::InitState(12345);
    PublisherSdk::ResetForTests();
    AnalyticsSdk::ClearRecordForTests();
    Haptics::ClearRecordForTests();
    Clipboard::ResetForTests();
    EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.dataDir = _dataDir.string();
    Engine::Initialize(engineOptions);
    _running = true;
}

TestEngine::~TestEngine() {
    Shutdown();
    if (_ownsDataDir) {
        // The error_code overload reports failure without throwing a filesystem error, which would
        // end the process if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDir, ignored);
    }
    Log::SetConsoleEnabled(true);
}

void TestEngine::Shutdown() {
    // Lets the destructor follow an explicit Shutdown() without stopping the engine twice.
    if (!_running) return;
    _running = false;
    Engine::Shutdown();
    InputFeed::Reset();
}

void TestEngine::StepFrame() { Engine::Frame(_options.frameTime); }

void TestEngine::StepFrame(float frameTime) { Engine::Frame(frameTime); }

void TestEngine::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

void TestEngine::StepSeconds(float seconds) {
    // The small margin absorbs rounding in the summed clock: 0.1 seconds at 0.02 per frame should
    // take 5 frames, not a sixth because the sum fell just short.
    double end = Time::unscaledTime() + seconds - 1e-6;
    while (Time::unscaledTime() < end) StepFrame();
}

}  // namespace engine::testing
