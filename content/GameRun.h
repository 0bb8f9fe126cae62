#pragma once

#include <optional>
#include <string>

namespace content {

struct RunOptions {
    bool headless = true;
    // Quit after this many frames.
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
};

// The game's real start-up (boot scene, configuration, main scene, main menu) and frame loop,
// until the application quits. Runs at a fixed 60 Hz; headless runs do not wait between frames.
// An unattended run without a frame limit stops after a generous number of frames per level.
RunSummary RunGame(const RunOptions& options);

}  // namespace content
