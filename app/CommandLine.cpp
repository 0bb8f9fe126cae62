/*
 * Turns the program's arguments into a CommandLine, runs the map tool it may name, installs the
 * quit signals and formats the closing summary line. ParseCommandLine registers the options on one
 * CLI11 parser; some write straight into the CommandLine, others into short-lived structs that are
 * carried over after the parse. Validators refuse bad values during the parse, and the later casts
 * rely on the ranges they checked. A set exitCode tells the caller to stop there.
 */
#include "app/CommandLine.h"

#include "battle/map/MapCommands.h"
#include "content/ui/ViewTour.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Splits at the first x or X and reads both halves as decimal numbers. "540x1170" gives 540 and
// 1170; "540x1170x2" fails, because reading its second half stops at the next x, short of the end.
std::optional<content::WindowSize> ParseWindowSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto side = [](std::string_view part) -> std::optional<int> {
        int n = 0;
        auto [stop, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        // `stop` must reach the end of the part, or "540pt" would pass as 540. A number too large
        // for an int comes back as an error code, not as a clipped value.
        if (part.empty() || ec != std::errc() || stop != part.data() + part.size() || n < 64 || n > 8192)
            return std::nullopt;
        return n;
    };
    const auto width = side(text.substr(0, x)), height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return content::WindowSize{*width, *height};
}

namespace {

// CLI11's own number checks accept hexadecimal, saturate on overflow and name a double range.
CLI::Validator WholeNumber(long low, long high) {
    const std::string need = "needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    // A CLI11 validator returns an empty string to accept and the error text to refuse. The lambda
    // holds copies of the bounds, because it runs during the parse, after this function has
    // returned.
    return CLI::Validator(
        [low, high, need](std::string& text) -> std::string {
            long n = 0;
            const char* end = text.data() + text.size();
            auto [stop, ec] = std::from_chars(text.data(), end, n);
            if (text.empty() || ec != std::errc() || stop != end || n < low || n > high)
                return need + ", not '" + text + "'";
            return {};
        },
        "");
}

// Keyed by the engine's own level names. For --log-level the keys are the accepted words, and the
// transform rewrites the typed word to the key's spelling, so that the callback's at() finds it
// whatever its case.
std::map<std::string, engine::LogLevel> LogLevels() {
    std::map<std::string, engine::LogLevel> levels;
    for (engine::LogLevel level :
         {engine::LogLevel::Debug, engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        levels.emplace(engine::Log::LevelName(level), level);
    return levels;
}

// "WxH" in screen points, each side 64 to 8192.
CLI::Validator WindowSizeText() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // The size is checked here and dropped; ParseCommandLine parses the stored text again
            // after the parse.
            return ParseWindowSize(text) ? "" : "needs a size WxH of 64 to 8192 points a side, not '" + text + "'";
        },
        "");
}

CLI::Validator UsableDataFolder() {
    return CLI::Validator(
        [](std::string& path) -> std::string { return content::DataFolderProblem(path).value_or(""); }, "");
}

// What the map tools' options hold until the parse is over.
struct MapToolArguments {
    std::string generate;
    std::vector<std::string> bridge;
    std::string fill;
    std::optional<long> seed;
};

// The options keep references into `tools`, so it has to live until the parse is over. TakeMapTool
// then makes a tool of what was stored.
void AddMapToolOptions(CLI::App& cli, MapToolArguments& tools) {
    auto* generate = cli.add_option("--generate-map", tools.generate,
                                    "Generate a map into OUT.json with the settings of the map already there "
                                    "(the defaults otherwise), then exit")
                         ->type_name("OUT.json");
    auto* bridge = cli.add_option("--build-bridge", tools.bridge,
                                  "Lay a bridge between two cells of a stored map along a row or a column, then exit")
                       ->type_name("MAP.json FROM_X FROM_Y TO_X TO_Y")
                       ->expected(5);
    auto* fill = cli.add_option("--fill-corners", tools.fill,
                                "Join land that touches only at a blocked corner in a stored map, then exit")
                     ->type_name("MAP.json");
    // An exclusion works both ways in CLI11, so these three pairs rule out two tools on one
    // command line.
    generate->excludes(bridge)->excludes(fill);
    bridge->excludes(fill);
    cli.add_option("--seed", tools.seed, "Seed the one random generator with S")
        ->type_name("S")
        ->check(WholeNumber(0, std::numeric_limits<std::uint32_t>::max()));
}

// The tool the arguments ask for; an error text when they do not make one.
std::string TakeMapTool(const MapToolArguments& tools, CommandLine& line) {
    // The seed is taken even when no tool is named, since the game and the balance report use it
    // too. The option's check has kept it within 32 bits.
    if (tools.seed) line.seed = line.run.seed = static_cast<std::uint32_t>(*tools.seed);
    if (!tools.generate.empty()) line.mapTool = MapTool{MapTool::Kind::GenerateMap, tools.generate, {}, {}};
    if (!tools.fill.empty()) line.mapTool = MapTool{MapTool::Kind::FillCorners, tools.fill, {}, {}};
    if (tools.bridge.empty()) return {};
    int cell[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        // bridge[0] is the file, so cell number i sits at i + 1: "map.json 2 5 9 5" lays the
        // bridge from (2, 5) to (9, 5).
        const std::string& text = tools.bridge[i + 1];
        const char* end = text.data() + text.size();
        auto [stop, ec] = std::from_chars(text.data(), end, cell[i]);
        if (text.empty() || ec != std::errc() || stop != end || cell[i] < 0)
            return "--build-bridge: the cells are whole numbers of 0 or more, not '" + text + "'";
    }
    line.mapTool = MapTool{MapTool::Kind::BuildBridge, tools.bridge[0], {cell[0], cell[1]}, {cell[2], cell[3]}};
    return {};
}

// What the balance report's options hold until the parse is over.
struct BalanceArguments {
    std::optional<long> level;
    long matches = BalanceOptions{}.matches;
    // 0 asks for one process per core. It cannot be typed, as --jobs starts at 1, so it also means
    // the option was not given.
    long jobs = 0;
};

void AddBalanceOptions(CLI::App& cli, BalanceArguments& balance) {
    auto* level = cli.add_option("--balance", balance.level,
                                 "Play many seeded matches of level LEVEL headless and unattended, each on a fresh "
                                 "store, and print one line a match and the totals")
                      ->type_name("LEVEL")
                      ->check(WholeNumber(1, 1000000));
    cli.add_option("--matches", balance.matches, "The balance report's number of matches (default 40)")
        ->type_name("N")
        ->check(WholeNumber(1, 100000))
        ->needs(level);
    cli.add_option("--jobs", balance.jobs, "The balance report's matches played at once (default: one per core)")
        ->type_name("J")
        ->check(WholeNumber(1, 1024))
        ->needs(level);
    // CLI11 looks these names up at once and throws when one is not registered, so this function
    // has to run after AddOptions and AddMapToolOptions.
    for (const char* other : {"--play-levels", "--frames", "--screenshot", "--data-dir", "--companion",
                              "--generate-map", "--build-bridge", "--fill-corners"})
        level->excludes(other);
}

// Every option, one line each.
void AddOptions(CLI::App& cli, CommandLine& line) {
    // The options bind to fields of `line`: a value lands there during the parse, and an option
    // left out keeps the field's default.
    content::RunOptions& run = line.run;
    cli.add_flag("--headless", run.headless, "Run without a window (the default when no display is available)");
    cli.add_option("--frames", run.frames, "Quit after N frames through the normal quit path")
        ->type_name("N")
        ->check(WholeNumber(0, std::numeric_limits<long>::max()));
    cli.add_option("--play-levels", run.playLevels,
                   "Play N matches unattended (the player's captain steered by a bot), then quit")
        ->type_name("N")
        ->check(WholeNumber(0, 1000000));
    cli.add_option("--map", run.mapFile, "Play every level on the map stored in FILE.json instead of the built-in maps")
        ->type_name("FILE.json");
    cli.add_option("--data-dir", run.dataDir, "The persistent data folder (created when missing)")
        ->type_name("DIR")
        ->check(UsableDataFolder());
    cli.add_option("--config-url", run.configUrl,
                   "The remote configuration's base address (default: $CROWDBATTLE_CONFIG_URL, else none)")
        ->type_name("URL");
    cli.add_option("--analytics-url", run.analyticsUrl,
                   "The analytics collector's endpoint, https only (default: $CROWDBATTLE_ANALYTICS_URL, else none)")
        ->type_name("URL");
    cli.add_flag("--companion", run.companion,
                 "Run the LAN companion (remote screen, touch pad and haptics for a LAN server) instead of the game");
    // By name only: CLI11's enum mapping would also take the enumerators' numbers.
    cli.add_option_function<std::string>(
           "--log-level", [&line](const std::string& name) { line.logLevel = LogLevels().at(name); },
           "The least level logged on standard error: error, warning, info, debug")
        ->type_name("LEVEL")
        ->transform(CLI::IsMember(LogLevels(), CLI::ignore_case).description(""));
    cli.add_option("--log-file", line.logFile, "Also write the log to FILE (truncated first)")->type_name("FILE");
    cli.add_option("--window", line.windowText, "The window's size in points (default: about 540x1170, fitted to the screen)")
        ->type_name("WxH")
        ->check(WindowSizeText());
    // A developer's aid for pictures of each screen (scripts/gallery.sh).
    cli.add_option("--view", run.view,
                   "Walk the game to a screen, then quit: " + [] {
                       // The help text lists the same names that the check below accepts, so the
                       // two stay in step.
                       std::string names;
                       for (const std::string& name : content::ViewTour::Names()) names += (names.empty() ? "" : ", ") + name;
                       return names;
                   }())
        ->type_name("NAME")
        ->check(CLI::IsMember(content::ViewTour::Names()));
    // `needs` looks --frames up by name, so that option has to be registered before this one.
    cli.add_option("--screenshot", run.screenshot,
                   "After the last frame, write it as a PNG (drawn offscreen when there is no window)")
        ->type_name("FILE.png")
        ->needs("--frames");
}

}  // namespace

// A caller must look at exitCode before using the rest: a refused command line comes back with its
// other fields only partly filled.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine line;
    line.run.headless = false;
    CLI::App cli("Crowd Battle: steer a captain, lead a crowd, take the towers.", "crowdbattle");
    cli.set_version_flag("--version", std::string("crowdbattle ") + CROWD_VERSION, "Print the version and exit");
    AddOptions(cli, line);
    MapToolArguments tools;
    AddMapToolOptions(cli, tools);
    BalanceArguments balance;
    AddBalanceOptions(cli, balance);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 delivers --help and --version as exceptions too. exit() prints their text to `out`
        // and returns 0; an error goes to `err` with one of CLI11's own codes, which becomes 2
        // here.
        const int code = cli.exit(e, out, err);
        line.exitCode = code == 0 ? 0 : 2;
        return line;
    }
    if (!line.windowText.empty()) line.run.window = ParseWindowSize(line.windowText);
    if (std::string problem = TakeMapTool(tools, line); !problem.empty()) {
        err << problem << "\n";
        line.exitCode = 2;
        return line;
    }
    if (balance.level) {
        // emplace starts from the defaults, so without --seed the report keeps seed 1 and uses the
        // same seeds each time. The casts fit an int, as the checks cap the values at 1000000,
        // 100000 and 1024.
        BalanceOptions& report = line.balance.emplace();
        report.level = static_cast<int>(*balance.level);
        report.matches = static_cast<int>(balance.matches);
        report.jobs = static_cast<int>(balance.jobs);
        if (line.seed) report.seed = *line.seed;
    }
    // The log settings come last, so a command line refused above neither changes the log nor
    // creates a file.
    engine::Log::SetOutputLevel(line.logLevel);
    if (!line.logFile.empty()) {
        if (auto problem = engine::Log::SetFile(line.logFile)) {
            err << "--log-file: cannot open '" << line.logFile << "': " << *problem << "\n";
            line.exitCode = 2;
        }
    }
    return line;
}

int RunMapTool(const MapTool& tool, std::optional<std::uint32_t> seed) {
    switch (tool.kind) {
        case MapTool::Kind::GenerateMap:
            return game::MapCommands::GenerateMap(tool.file, seed);
        case MapTool::Kind::BuildBridge:
            return game::MapCommands::BuildBridge(tool.file, tool.from, tool.to);
        case MapTool::Kind::FillCorners:
            return game::MapCommands::FillUnwalkableColliderCorners(tool.file);
    }
    return 2;
}

namespace {
// This runs inside a signal handler, so RequestQuit must keep to what a handler may do, such as
// setting a flag: no locks, allocation or logging.
void OnQuitSignal(int) {
    content::RequestQuit();
}
}  // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND puts the default action back once a signal is delivered, for that signal alone.
    // After one Ctrl+C a second ends the process at once, while a first SIGTERM still asks for an
    // orderly quit.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The fixed part is cut at 511 characters if need be; the optional parts are appended to a
// std::string and are not. New facts belong at the end, where they leave the places of the earlier
// ones alone.
std::string SummaryLine(const content::RunSummary& summary, int exitCode) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "crowdbattle: %ld frames, %.2f s of game time, last scene '%s', level %d, trophies %d, crowns %d, "
                  "league %d, exit %d",
                  summary.frames, summary.gameTime, summary.lastScene.c_str(), summary.levelNumber, summary.trophies,
                  summary.crowns, summary.league, exitCode);
    std::string text = line;
    if (!summary.bootWaitingFor.empty()) text += ", boot still waiting for " + summary.bootWaitingFor;
    if (summary.unattended)
        text += ", played " + std::to_string(summary.levelsPlayed) + ", won " + std::to_string(summary.won) + ", lost " +
                std::to_string(summary.lost) + ", unfinished " + std::to_string(summary.unfinished);
    return text;
}

}  // namespace app
