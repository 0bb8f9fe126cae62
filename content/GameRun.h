#pragma once

#include <optional>
#include <string>

namespace content {

// What a run is asked to do; the command line fills it, one option a member.
struct RunOptions {
    bool headless = true;
    // Quit after this many frames; 0 boots and quits without a frame.
    std::optional<long> frames;
    // Persistent data folder; empty: the platform default.
    std::string dataDir;
    // Remote-data base address; none: the environment variable, else no download.
    std::optional<std::string> configUrl;
    // Levels to play unattended, then quit; 0: the game waits for a player.
    int playLevels = 0;
    float levelSeconds = 3;
};

struct RunSummary {
    long frames = 0;
    double gameTime = 0;
    std::string lastScene;
    // The game data's level number at quit.
    int levelNumber = 0;
    int levelsPlayed = 0;
    // What the boot scene was still waiting for at quit; empty once it handed over.
    std::string bootWaitingFor;
};

// Why an explicitly chosen data folder cannot be used (not a folder, cannot be created, not
// writable); none when it can. Creates the folder when it is missing.
std::optional<std::string> DataFolderProblem(const std::string& path);

// Makes a running or the next RunGame quit at a frame boundary through the normal quit path.
// Safe to call from a signal handler.
void RequestQuit() noexcept;

// The game's real start-up (boot scene, configuration, main scene, main menu) and frame loop,
// until the application quits. Runs at a fixed 60 Hz; headless runs do not wait between frames.
// An unattended run without a frame limit stops after a generous number of frames per level.
RunSummary RunGame(const RunOptions& options);

}  // namespace content
