#include "../content/ContentTestWorld.h"

#include "content/GameRun.h"

#include "debug/StatsMonitor.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"


#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace content::testing {
namespace {

class GameRunTest : public ::testing::Test {
protected:
    GameRunTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("crowdbattle-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(dataDir);
    }
    ~GameRunTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    RunSummary Run(int playLevels, std::optional<long> frames = std::nullopt) {
        RunOptions options;
        options.playLevels = playLevels;
        options.frames = frames;
        return Run(options);
    }
    RunSummary Run(RunOptions options) {
        ResetFrameworkStatics();
        if (options.dataDir.empty()) options.dataDir = dataDir.string();
        options.configUrl = "";
        return RunGame(options);
    }

    // Two short matches on the small map, each ended by the game-time cap.
    RunOptions ShortMatches(int count) {
        RunOptions options;
        options.playLevels = count;
        options.levelSeconds = 1.5f;
        options.seed = 21;
        // The engine of the map's making is gone before the run starts its own.
        {
            engine::testing::TestEngine maker;
            options.mapFile = StoreSmallMap(dataDir);
        }
        return options;
    }

    std::filesystem::path dataDir;
};

// Each match runs under its rules until the game-time cap ends it unfinished, as a loss through
// the real end screen; the next run goes on from the level reached.
TEST_F(GameRunTest, UnattendedMatchesAdvanceTheLevelsAndTheNextRunContinues) {
    const RunSummary first = Run(ShortMatches(2));
    EXPECT_EQ(first.levelsPlayed, 2);
    EXPECT_EQ(first.unfinished, 2);
    EXPECT_EQ(first.won + first.lost, 0);
    EXPECT_FALSE(first.unattendedStopped);
    EXPECT_EQ(first.levelNumber, 3);
    EXPECT_EQ(first.lastScene, "Main");
    ASSERT_EQ(first.matchLines.size(), 2u);
    EXPECT_NE(first.matchLines[0].find("level 1 "), std::string::npos) << first.matchLines[0];
    EXPECT_NE(first.matchLines[1].find("level 2 "), std::string::npos) << first.matchLines[1];
    for (const std::string& line : first.matchLines) {
        EXPECT_NE(line.find("unfinished"), std::string::npos) << line;
        EXPECT_NE(line.find("map 'small.json'"), std::string::npos) << line;
    }

    const RunSummary next = Run(0, 120);
    EXPECT_EQ(next.frames, 120);
    EXPECT_EQ(next.levelNumber, 3);
}

TEST_F(GameRunTest, ASeedReplaysTheSameMatches) {
    RunOptions options = ShortMatches(1);
    const RunSummary first = Run(options);
    options.dataDir = (dataDir / "fresh").string();
    const RunSummary replay = Run(options);
    ASSERT_EQ(first.matchLines.size(), 1u);
    EXPECT_EQ(replay.matchLines, first.matchLines);
    EXPECT_EQ(replay.frames, first.frames);
}

TEST_F(GameRunTest, AFrameLimitOfZeroRunsNoFrameAndAnEarlyEndNamesWhatTheBootAwaits) {
    const RunSummary none = Run(0, 0);
    EXPECT_EQ(none.frames, 0);

    const RunSummary early = Run(0, 1);
    EXPECT_EQ(early.frames, 1);
    EXPECT_EQ(early.bootWaitingFor, "the remote configuration");

    const RunSummary booted = Run(0, 120);
    EXPECT_EQ(booted.bootWaitingFor, "");
}

TEST_F(GameRunTest, ARunMeantForAWindowSaysOnceThatItIsHeadless) {
    engine::LogCapture log;
    ResetFrameworkStatics();
    RunOptions options;
    options.dataDir = dataDir.string();
    options.configUrl = "";
    options.headless = false;
    options.frames = 0;
    RunGame(options);
    int notices = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        // SDL falls back on its offscreen driver where it can: then a window did open.
        if (entry.message.rfind("Display: ", 0) == 0) GTEST_SKIP() << "a window opened here: " << entry.message;
        notices += entry.message.find("headless") != std::string::npos;
    }
    EXPECT_EQ(notices, 1);
}

TEST_F(GameRunTest, AHeadlessScreenshotDrawsTheLastFrameOffscreen) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string driver = previous ? previous : "";
    engine::LogCapture log;
    ResetFrameworkStatics();
    RunOptions options;
    options.dataDir = dataDir.string();
    options.configUrl = "";
    options.frames = 1;  // the boot screen
    options.window = WindowSize{270, 585};
    options.screenshot = (dataDir / "boot.png").string();
    const RunSummary summary = RunGame(options);
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.message.find("no GL ES 3 context") != std::string::npos) GTEST_SKIP() << entry.message;
    ASSERT_FALSE(summary.screenshotFailed);

    auto image = std::make_shared<engine::Texture2D>(1, 1);
    std::ifstream in(options.screenshot, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(image->LoadImage(bytes));
    EXPECT_EQ(image->width(), 270);
    EXPECT_EQ(image->height(), 585);
    // Not blank: the boot screen's title and progress bar stand out from what is behind them.
    const engine::Color corner = image->GetPixel(2, 2);
    int differing = 0;
    for (int y = 0; y < image->height(); y += 3)
        for (int x = 0; x < image->width(); x += 3) {
            const engine::Color c = image->GetPixel(x, y);
            differing += std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.5f;
        }
    EXPECT_GT(differing, 100);
}

TEST_F(GameRunTest, AScreenshotWithoutAnyFrameFails) {
    ResetFrameworkStatics();
    RunOptions options;
    options.dataDir = dataDir.string();
    options.configUrl = "";
    options.frames = 0;
    options.screenshot = (dataDir / "none.png").string();
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string driver = previous ? previous : "";
    EXPECT_TRUE(RunGame(options).screenshotFailed);
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}

// A map the user names and the game cannot use ends the run (status 2 in main) with the line that
// names the file, and the field when it was read; the built-in maps are not played instead.
TEST_F(GameRunTest, AMapFileThatCannotBeUsedEndsTheRunBeforeItsFirstFrame) {
    std::ofstream(dataDir / "empty.json") << "{}";
    struct Case {
        std::filesystem::path file;
        std::string said;
    };
    const std::vector<Case> cases = {
        {dataDir / "missing.json", "could not be read"},
        {dataDir / "empty.json", "refused: field '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        RunOptions options;
        options.frames = 30;
        options.mapFile = c.file.string();
        engine::LogCapture log;
        const RunSummary summary = Run(options);
        EXPECT_TRUE(summary.mapRefused);
        EXPECT_EQ(summary.frames, 0);
        bool named = false;
        for (const engine::LogEntry& entry : log.Entries())
            named = named || (entry.level == engine::LogLevel::Error &&
                              entry.message.find(c.file.filename().string()) != std::string::npos &&
                              entry.message.find(c.said) != std::string::npos);
        EXPECT_TRUE(named);
    }
}

TEST_F(GameRunTest, AQuitRequestEndsTheRunAtAFrameBoundary) {
    RequestQuit();
    EXPECT_EQ(Run(0, 1000).frames, 0);
    EXPECT_EQ(Run(0, 2).frames, 2);
}


// A clock the test moves; waiting moves it to the awaited time, as sleeping would.
class ScriptedClock final : public FrameClock {
public:
    double Now() override { return now; }
    void WaitUntil(double time) override { now = std::max(now, time); }
    double now = 1000;
};

TEST(FrameLoopTest, AWindowedRunsGameTimeFollowsTheFramesRealDurationsCappedAndScaled) {
    engine::testing::TestEngine engine;
    engine::Application::set_targetFrameRate(60);
    auto* monitor = engine::GameObject::Create("Stats")->AddComponent<game::StatsMonitor>();
    ScriptedClock clock;
    FrameLoop loop(&clock);
    // The first frame has nothing to measure from: one frame at the target rate.
    EXPECT_FLOAT_EQ(loop.Step(), 1.0f / 60);

    struct Case {
        double took;      // real seconds from this frame's start to the next one's
        float timeScale;
        float gameTime;   // what the frame adds to game time
    };
    const Case cases[] = {
        {0.1, 1, 0.1f},
        {0.25, 1, 0.25f},
        {2.0, 1, 1.0f / 3},  // a stall is capped at the maximum frame time
        {0.004, 1, 1.0f / 60},  // a quick frame is paced out to the target rate
        {0.2, 0.5f, 0.1f},
        {0.2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.took);
        const double frameStart = clock.now - 1.0 / 60;  // the loop waited out the last frame
        clock.now = std::max(clock.now, frameStart + c.took);
        engine::Time::set_timeScale(c.timeScale);
        const double time = engine::Time::time();
        const double unscaled = engine::Time::unscaledTime();
        const double fixedTime = engine::Time::fixedTime();
        const float real = loop.Step();
        EXPECT_NEAR(real, std::max(c.took, 1.0 / 60), 1e-6);
        EXPECT_NEAR(engine::Time::time() - time, c.gameTime, 1e-5);
        EXPECT_NEAR(engine::Time::unscaledTime() - unscaled, real, 1e-5) << "real time is never capped or scaled";
        // Physics catches up in whole fixed steps.
        const double stepped = engine::Time::fixedTime() - fixedTime;
        EXPECT_NEAR(std::fmod(stepped + 1e-6, engine::Time::fixedDeltaTime()), 0, 1e-5);
        EXPECT_NEAR(engine::Time::fixedTime(), engine::Time::time(), engine::Time::fixedDeltaTime() + 1e-5);
    }
    engine::Time::set_timeScale(1);

    // Ten frames a second are measured as such.
    for (int i = 0; i < 12; ++i) {
        clock.now += 0.1 - 1.0 / 60;
        loop.Step();
    }
    EXPECT_NEAR(monitor->framesPerSecond(), 10, 0.01);
}

TEST(FrameLoopTest, AHeadlessRunStepsFixedFramesWithoutAClock) {
    engine::testing::TestEngine engine;
    FrameLoop loop;
    for (int i = 0; i < 120; ++i) EXPECT_EQ(loop.Step(), FrameLoop::kFixedFrameTime);
    EXPECT_NEAR(engine::Time::time(), 2.0, 1e-4);
    EXPECT_EQ(engine::Time::unscaledDeltaTime(), FrameLoop::kFixedFrameTime);
}

}  // namespace
}  // namespace content::testing
