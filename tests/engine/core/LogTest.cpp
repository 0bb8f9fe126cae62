/*
 * Tests where log lines go: standard error, a file and in-memory captures. Log is configured
 * through static calls, so settings made by one test would leak into the next; the fixture
 * restores them on teardown. The file is read back while the log still has it open.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

class LogOutputTest : public ::testing::Test {
protected:
    // The process id and a random number keep test processes that run side by side from sharing a
    // file.
    LogOutputTest()
        : path(std::filesystem::temp_directory_path() /
               ("crowdbattle-log-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()))) {}
    ~LogOutputTest() override {
        // Dropped before the removal below, so the log is no longer writing to the file when it is
        // deleted.
        Log::SetFile("");
        Log::SetOutputLevel(LogLevel::Info);
        Log::SetConsoleEnabled(true);
        // With an error code, remove reports failure through it rather than throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    std::string FileText() const {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const std::filesystem::path path;
};

TEST_F(LogOutputTest, LinesGoToStandardErrorAndTheFileFromTheOutputLevelUpAndSinksGetEveryEntry) {
    LogCapture capture;
    ASSERT_EQ(Log::SetFile(path.string()), std::nullopt);
    Log::SetConsoleEnabled(true);
    Log::SetOutputLevel(LogLevel::Warning);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "[warning] w\n[error] e\n");
    EXPECT_EQ(FileText(), err);
    // The capture gets all four entries, including the two below the output level that the console
    // and file leave out.
    EXPECT_EQ(capture.Entries().size(), 4u);
    EXPECT_EQ(capture.Count(LogLevel::Debug), 1);
}

TEST_F(LogOutputTest, LinesFromSeveralThreadsStayWhole) {
    ASSERT_EQ(Log::SetFile(path.string()), std::nullopt);
    Log::SetConsoleEnabled(false);
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // All writers must finish before the file is read, or the count could fall short.
    for (std::thread& thread : threads) thread.join();
    std::istringstream lines(FileText());
    const std::regex whole(R"(\[info\] thread \d line \d+)");
    int count = 0;
    // The pattern must match the entire line, so two lines run together or one cut in half would
    // fail.
    for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(std::regex_match(line, whole)) << line;
    EXPECT_EQ(count, kThreads * kLines);
}

TEST_F(LogOutputTest, AFileThatCannotBeOpenedIsRefusedAndTheEarlierOneStays) {
    ASSERT_EQ(Log::SetFile(path.string()), std::nullopt);
    Log::SetConsoleEnabled(false);
    // path is a regular file, so nothing can be opened beneath it.
    EXPECT_NE(Log::SetFile((path / "below").string()), std::nullopt);
    Log::Error("still here");
    EXPECT_EQ(FileText(), "[error] still here\n");
}

}  // namespace
