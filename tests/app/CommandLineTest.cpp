/*
 * Checks how command-line arguments become run options, map tools or a balance report, and how a
 * finished run is summed up in one line. Most tests go through Parse, which runs the real parser
 * on a list of arguments and keeps what it wrote to both streams. An unset exit code means that
 * the program goes on to run, 0 that it is done after help or version, and 2 that the arguments
 * were refused. A fixture with a temporary folder serves the tests that touch the disk or play the
 * game.
 */
#include "../content/ContentTestWorld.h"

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

struct Parsed {
    CommandLine line;
    std::string out;
    std::string err;
};

// Takes the arguments by value, because the program name has to go in front of them as argv[0].
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "crowdbattle");
    std::vector<const char*> argv;
    // The pointers lead into the strings of `args`, so that vector must not change from here until
    // the parser returns.
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    // The two texts start empty and are filled in afterwards, since the streams hold their output
    // only once the parser has run.
    Parsed parsed{ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), {}, {}};
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

std::string Join(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
    return text;
}

// Covers both spellings of a value, `--frames 12` and `--frames=10`, and the ends of the accepted
// ranges.
TEST(CommandLine, GoodCommandLinesFillTheRunOptions) {
    struct Case {
        std::vector<std::string> args;
        bool headless;
        // Unset means no frame limit was given, which differs from a limit of 0 frames.
        std::optional<long> frames;
        int playLevels;
    };
    // 9223372036854775807 is the largest 64-bit signed number. One million levels is the upper
    // limit, as 1000001 is among the refused values of the next test.
    const Case cases[] = {
        {{}, false, std::nullopt, 0},
        {{"--headless", "--frames", "12"}, true, 12, 0},
        {{"--frames=10"}, false, 10, 0},
        {{"--frames", "0"}, false, 0, 0},
        {{"--play-levels", "3", "--frames", "9223372036854775807"}, false, 9223372036854775807L, 3},
        {{"--play-levels=1000000"}, false, std::nullopt, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Join(c.args));
        const Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.line.exitCode, std::nullopt) << parsed.err;
        EXPECT_EQ(parsed.line.run.headless, c.headless);
        EXPECT_EQ(parsed.line.run.frames, c.frames);
        EXPECT_EQ(parsed.line.run.playLevels, c.playLevels);
        EXPECT_EQ(parsed.out, "");
        EXPECT_EQ(parsed.err, "");
    }
    EXPECT_EQ(Parse({"--config-url", "http://127.0.0.1:9"}).line.run.configUrl, "http://127.0.0.1:9");
    EXPECT_EQ(Parse({}).line.run.configUrl, std::nullopt);
    EXPECT_EQ(Parse({"--analytics-url", "https://a.example/events"}).line.run.analyticsUrl, "https://a.example/events");
    EXPECT_EQ(Parse({}).line.run.analyticsUrl, std::nullopt);
    // The separator between width and height may be a small or a capital x.
    EXPECT_EQ(Parse({"--window", "540x1170"}).line.run.window, (content::WindowSize{540, 1170}));
    EXPECT_EQ(Parse({"--window=1080X1920"}).line.run.window, (content::WindowSize{1080, 1920}));
    EXPECT_EQ(Parse({}).line.run.window, std::nullopt);
    // A screenshot is given together with a frame count here; without one it is refused, as the
    // next test shows.
    const Parsed shot = Parse({"--frames", "3", "--screenshot", "menu.png"});
    EXPECT_EQ(shot.line.exitCode, std::nullopt) << shot.err;
    EXPECT_EQ(shot.line.run.screenshot, "menu.png");
    EXPECT_TRUE(Parse({"--companion"}).line.run.companion);
    EXPECT_FALSE(Parse({}).line.run.companion);

    // Level names are matched whatever their case. Parsing also sets the log's own output level at
    // once, so both are compared.
    for (auto [name, level] :
         {std::pair{"debug", engine::LogLevel::Debug}, std::pair{"WARNING", engine::LogLevel::Warning},
          std::pair{"error", engine::LogLevel::Error}}) {
        EXPECT_EQ(Parse({"--log-level", name}).line.logLevel, level) << name;
        EXPECT_EQ(engine::Log::OutputLevel(), level) << name;
    }
    // Without the option the level goes back to Info, which also undoes the Error level that the
    // loop left in the process-wide log.
    EXPECT_EQ(Parse({}).line.logLevel, engine::LogLevel::Info);
    EXPECT_EQ(engine::Log::OutputLevel(), engine::LogLevel::Info);
}

TEST(CommandLine, BadCommandLinesExitTwoNamingTheFault) {
    struct Case {
        std::vector<std::string> args;
        // Texts that the error message must contain: the option, and in most cases the refused
        // value too.
        std::vector<std::string> named;
    };
    // A number has to be the whole value: trailing letters, a sign, a hexadecimal prefix or a
    // leading space are each refused, and so is a value too large for 64 bits. The screenshot case
    // must name `--frames` as well, since that is the option it lacks.
    const Case cases[] = {
        {{"--frames", "12abc"}, {"--frames", "12abc"}},
        {{"--frames", "-1"}, {"--frames", "-1"}},
        {{"--frames", "0x10"}, {"--frames", "0x10"}},
        {{"--frames", " 5"}, {"--frames"}},
        {{"--frames", "99999999999999999999"}, {"--frames", "99999999999999999999"}},
        {{"--frames"}, {"--frames"}},
        {{"--frames="}, {"--frames"}},
        {{"--play-levels", "1000001"}, {"--play-levels", "1000001"}},
        {{"--headless=maybe"}, {"--headless"}},
        {{"--bogus"}, {"--bogus"}},
        {{"stray"}, {"stray"}},
        {{"--data-dir", ""}, {"--data-dir"}},
        {{"--log-level", "loud"}, {"--log-level", "loud"}},
        {{"--log-level", "1"}, {"--log-level", "1"}},
        {{"--window", "63x800"}, {"--window", "63x800"}},
        {{"--window", "540x"}, {"--window", "540x"}},
        {{"--window", "540x1170x2"}, {"--window"}},
        {{"--window", "wide"}, {"--window", "wide"}},
        {{"--screenshot", "menu.png"}, {"--screenshot", "--frames"}},
        {{"--log-file", "/nonexistent-folder/crowdbattle.log"}, {"--log-file", "/nonexistent-folder/crowdbattle.log"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Join(c.args));
        const Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.line.exitCode, 2);
        // Errors go to the error stream alone, so the normal output stays empty.
        EXPECT_EQ(parsed.out, "");
        for (const std::string& name : c.named) EXPECT_NE(parsed.err.find(name), std::string::npos) << parsed.err;
    }
}

TEST(CommandLine, MapToolsAreParsedWithTheirCellsAndSeed) {
    // 4294967295 is the largest 32-bit unsigned number; the refused list below starts with the
    // next one up.
    const Parsed generate = Parse({"--generate-map", "out.json", "--seed", "4294967295"});
    ASSERT_EQ(generate.line.exitCode, std::nullopt) << generate.err;
    ASSERT_TRUE(generate.line.mapTool);
    EXPECT_EQ(generate.line.mapTool->kind, MapTool::Kind::GenerateMap);
    EXPECT_EQ(generate.line.mapTool->file, "out.json");
    EXPECT_EQ(generate.line.seed, 4294967295u);
    // The game's run takes the same seed.
    EXPECT_EQ(Parse({"--play-levels", "3", "--seed", "7"}).line.run.seed, 7u);
    EXPECT_EQ(Parse({"--headless"}).line.run.seed, std::nullopt);
    EXPECT_EQ(Parse({"--map", "small.json"}).line.run.mapFile, "small.json");

    // The four numbers are two cells, each x before y: 2 5 is where the bridge starts and 2 9
    // where it ends.
    const Parsed bridge = Parse({"--build-bridge", "m.json", "2", "5", "2", "9"});
    ASSERT_EQ(bridge.line.exitCode, std::nullopt) << bridge.err;
    ASSERT_TRUE(bridge.line.mapTool);
    EXPECT_EQ(bridge.line.mapTool->kind, MapTool::Kind::BuildBridge);
    EXPECT_EQ(bridge.line.mapTool->from, engine::Vector2Int(2, 5));
    EXPECT_EQ(bridge.line.mapTool->to, engine::Vector2Int(2, 9));
    EXPECT_EQ(bridge.line.seed, std::nullopt);

    EXPECT_EQ(Parse({"--fill-corners", "m.json"}).line.mapTool->kind, MapTool::Kind::FillCorners);
    EXPECT_FALSE(Parse({"--headless"}).line.mapTool);

    // Each list begins with the option that the message must name, which is why the check can use
    // its first element. The last one asks for two map tools at once, and just one is allowed.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--seed", "4294967296"},
                                                {"--seed", "-3"},
                                                {"--build-bridge", "m.json", "1", "2", "3"},
                                                {"--build-bridge", "m.json", "1", "2", "x", "4"},
                                                {"--generate-map", "a.json", "--fill-corners", "b.json"}}) {
        SCOPED_TRACE(Join(bad));
        const Parsed parsed = Parse(bad);
        EXPECT_EQ(parsed.line.exitCode, 2);
        EXPECT_NE(parsed.err.find(bad[0]), std::string::npos) << parsed.err;
    }
}

// `--matches` and `--jobs` have a meaning only beside `--balance`, and the report cannot be
// combined with `--play-levels` or `--frames`.
TEST(CommandLine, TheBalanceReportTakesItsLevelMatchesJobsAndSeed) {
    const Parsed report = Parse({"--balance", "6", "--matches", "40", "--jobs", "5", "--seed", "11"});
    ASSERT_EQ(report.line.exitCode, std::nullopt) << report.err;
    ASSERT_TRUE(report.line.balance);
    EXPECT_EQ(report.line.balance->level, 6);
    EXPECT_EQ(report.line.balance->matches, 40);
    EXPECT_EQ(report.line.balance->jobs, 5);
    EXPECT_EQ(report.line.balance->seed, 11u);
    const Parsed defaults = Parse({"--balance=2", "--map", "small.json"});
    ASSERT_TRUE(defaults.line.balance) << defaults.err;
    // Compared with a default-built BalanceOptions rather than a number, so that the default can
    // change without touching this test.
    EXPECT_EQ(defaults.line.balance->matches, BalanceOptions{}.matches);
    EXPECT_EQ(defaults.line.balance->jobs, 0) << "one per core";
    EXPECT_EQ(defaults.line.run.mapFile, "small.json");
    EXPECT_FALSE(Parse({"--headless"}).line.balance);

    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--balance", "0"}, "--balance"},
        {{"--balance", "x"}, "--balance"},
        {{"--matches", "3"}, "--matches"},
        {{"--jobs", "2"}, "--jobs"},
        {{"--balance", "1", "--matches", "0"}, "--matches"},
        {{"--balance", "1", "--play-levels", "3"}, "--balance"},
        {{"--balance", "1", "--frames", "10"}, "--balance"}};
    for (const auto& [args, named] : bad) {
        SCOPED_TRACE(Join(args));
        const Parsed parsed = Parse(args);
        EXPECT_EQ(parsed.line.exitCode, 2);
        EXPECT_NE(parsed.err.find(named), std::string::npos) << parsed.err;
    }
}

TEST(CommandLine, HelpListsEveryOptionAndVersionNamesTheGame) {
    const Parsed help = Parse({"--help"});
    // An exit code of 0 is not the same as an unset one: it ends the program successfully instead
    // of starting the game.
    EXPECT_EQ(help.line.exitCode, 0);
    EXPECT_EQ(help.err, "");
    for (const char* option :
         {"--help", "--version", "--headless", "--frames", "--play-levels", "--data-dir", "--config-url", "--window",
          "--screenshot", "--companion", "--generate-map", "--build-bridge", "--fill-corners", "--seed", "--map",
          "--balance", "--matches", "--jobs"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    const Parsed version = Parse({"--version"});
    EXPECT_EQ(version.line.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the version text free.
    EXPECT_EQ(version.out.rfind("crowdbattle ", 0), 0u) << version.out;
}

// Gives each test a folder of its own, named with the process id and a random number so that test
// processes running side by side do not share it. It holds one regular file, which stands in the
// way when a folder is wanted there.
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest()
        : root(std::filesystem::temp_directory_path() /
               ("crowdbattle-cli-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(root);
        std::ofstream(root / "file") << "x";
    }
    ~DataFolderTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    const std::filesystem::path root;
};

TEST_F(DataFolderTest, AnUnusableExplicitFolderIsRefusedBeforeTheRun) {
    // The first path is a regular file, and the second would need that file to be a folder, so
    // neither can become the data folder.
    for (const std::filesystem::path& bad : {root / "file", root / "file" / "below"}) {
        SCOPED_TRACE(bad.string());
        const Parsed parsed = Parse({"--data-dir", bad.string()});
        EXPECT_EQ(parsed.line.exitCode, 2);
        EXPECT_NE(parsed.err.find("--data-dir"), std::string::npos) << parsed.err;
        EXPECT_NE(parsed.err.find(bad.string()), std::string::npos) << parsed.err;
    }
    // The refusal must leave the file in place rather than replace it with a folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "file"));

    // Neither `new` nor `data` exists yet, so parsing has to create both levels.
    const std::filesystem::path fresh = root / "new" / "data";
    const Parsed parsed = Parse({"--data-dir", fresh.string()});
    EXPECT_EQ(parsed.line.exitCode, std::nullopt) << parsed.err;
    EXPECT_EQ(parsed.line.run.dataDir, fresh.string());
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
}

// Raises the signal before the run starts, so the request is already pending when the game looks
// for it. The run then ends without a frame but still goes through its shutdown.
TEST_F(DataFolderTest, AQuitSignalEndsTheRunThroughTheNormalQuitPath) {
    struct sigaction previousInt {};
    struct sigaction previousTerm {};
    // With a null new action, sigaction only reads the current handler, which is kept to be put
    // back.
    sigaction(SIGINT, nullptr, &previousInt);
    sigaction(SIGTERM, nullptr, &previousTerm);
    InstallQuitSignals();
    // raise returns only after the handler has run in this thread, so the earlier handlers can be
    // restored right after it.
    std::raise(SIGTERM);
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);

    // The frame count of 0 below also shows that the quit request outlasts this reset.
    content::testing::ResetFrameworkStatics();
    content::RunOptions options;
    options.dataDir = root.string();
    options.configUrl = "";
    // The limit keeps the test finite should the request go unnoticed; the run would then report
    // 1000 frames instead of 0.
    options.frames = 1000;
    const content::RunSummary summary = content::RunGame(options);
    EXPECT_EQ(summary.frames, 0);
    // The shutdown saved the preferences.
    EXPECT_TRUE(std::filesystem::exists(root) && !std::filesystem::is_empty(root));
}

// The part about the boot is added only when something is still awaited, and it comes after the
// exit code, which is passed in rather than read from the summary.
TEST(CommandLine, TheSummarySaysWhatTheBootStillWaitsFor) {
    content::RunSummary summary;
    summary.frames = 3;
    summary.gameTime = 0.05;
    summary.lastScene = "Splash";
    summary.levelNumber = 1;
    summary.trophies = 7;
    summary.crowns = 5;
    summary.league = 1;
    EXPECT_EQ(SummaryLine(summary, 0),
              "crowdbattle: 3 frames, 0.05 s of game time, last scene 'Splash', level 1, trophies 7, crowns 5, "
              "league 1, exit 0");
    summary.bootWaitingFor = "the remote configuration";
    EXPECT_EQ(SummaryLine(summary, 1),
              "crowdbattle: 3 frames, 0.05 s of game time, last scene 'Splash', level 1, trophies 7, crowns 5, "
              "league 1, exit 1, boot still waiting for the remote configuration");
}

// The match counts appear only for an unattended run; the summary in the test above leaves that
// flag alone and ends at the exit code. Here one match won, one lost and one unfinished make up
// the three played, and the game time of 150 is written with two decimals.
TEST(CommandLine, AnUnattendedRunsSummaryGivesTheMatchTotals) {
    content::RunSummary summary;
    summary.frames = 9000;
    summary.gameTime = 150;
    summary.lastScene = "Main";
    summary.levelNumber = 4;
    summary.unattended = true;
    summary.levelsPlayed = 3;
    summary.won = 1;
    summary.lost = 1;
    summary.unfinished = 1;
    summary.trophies = 57;
    summary.crowns = 2;
    summary.league = 1;
    EXPECT_EQ(SummaryLine(summary, 0),
              "crowdbattle: 9000 frames, 150.00 s of game time, last scene 'Main', level 4, trophies 57, crowns 2, "
              "league 1, exit 0, played 3, won 1, lost 1, unfinished 1");
}

}  // namespace
}  // namespace app
