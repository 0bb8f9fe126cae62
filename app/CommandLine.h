#pragma once

#include "app/BalanceReport.h"
#include "content/GameRun.h"

#include "engine/core/Log.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// A map authoring tool asked for on the command line; it runs instead of the game.
struct MapTool {
    enum class Kind { GenerateMap, BuildBridge, FillCorners };
    Kind kind = Kind::GenerateMap;
    std::string file;
    engine::Vector2Int from;
    engine::Vector2Int to;
};

struct CommandLine {
    content::RunOptions run;
    std::optional<MapTool> mapTool;
    // Set by --balance: the balance report runs instead of the game (its seed is run.seed).
    std::optional<BalanceOptions> balance;
    // The seed of the one generator, for the map tools as for the game (run.seed); none: a fresh one.
    std::optional<std::uint32_t> seed;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::string logFile;
    std::string windowText;  // as given to --window
    // Set when parsing already settled the run: 0 after --help or --version, 2 for a bad command line.
    std::optional<int> exitCode;
};

// "540x1170": a window size of 64 to 8192 points a side; none for anything else.
std::optional<content::WindowSize> ParseWindowSize(std::string_view text);

// Help and version go to `out`; a refused command line is named on `err`. A good one's log options
// take effect (a log file that cannot be opened refuses the command line).
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Runs the tool and returns the process exit status.
int RunMapTool(const MapTool& tool, std::optional<std::uint32_t> seed);

// SIGINT and SIGTERM ask the run to quit at the end of its frame; a second signal ends the process.
void InstallQuitSignals();

// The one line a run prints on standard output; scripts read it. An unattended run adds its
// totals: matches played, won, lost and unfinished.
std::string SummaryLine(const content::RunSummary& summary, int exitCode);

}  // namespace app
