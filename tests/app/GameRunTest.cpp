#include "../content/ContentTestWorld.h"

#include "content/GameRun.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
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
        ResetFrameworkStatics();
        RunOptions options;
        options.dataDir = dataDir.string();
        options.playLevels = playLevels;
        options.frames = frames;
        options.configUrl = "";
        return RunGame(options);
    }

    std::filesystem::path dataDir;
};

TEST_F(GameRunTest, UnattendedLevelsAdvanceAndTheNextRunContinues) {
    const RunSummary first = Run(3);
    EXPECT_EQ(first.levelsPlayed, 3);
    EXPECT_EQ(first.levelNumber, 4);
    EXPECT_EQ(first.lastScene, "Main");

    const RunSummary second = Run(0, 120);
    EXPECT_EQ(second.frames, 120);
    EXPECT_EQ(second.levelNumber, 4);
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
    for (const engine::LogEntry& entry : log.Entries()) notices += entry.message.find("headless") != std::string::npos;
    EXPECT_EQ(notices, 1);
}

TEST_F(GameRunTest, AQuitRequestEndsTheRunAtAFrameBoundary) {
    RequestQuit();
    EXPECT_EQ(Run(0, 1000).frames, 0);
    EXPECT_EQ(Run(0, 2).frames, 2);
}

}  // namespace
}  // namespace content::testing
