#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// What a run is asked to do; the command line fills it, one option a member.
struct RunOptions {
    bool headless = true;
    // Quit after this many frames; 0 boots and quits without a frame.
    std::optional<long> frames;
    // Persistent data folder; empty: the platform default.
    std::string dataDir;
    // Remote-data base address; none: the environment variable, else no download.
    std::optional<std::string> configUrl;
    // Analytics collector endpoint; none: the environment variable, else nothing is sent.
    std::optional<std::string> analyticsUrl;
    // Real matches to play unattended, then quit; 0: the game waits for a player.
    int playLevels = 0;
    // The game-time cap of one unattended match: one still running then ends unfinished.
    float levelSeconds = 15 * 60;
    // The seed of the one generator; none: a fresh one, so runs differ.
    std::optional<std::uint32_t> seed;
    // A map file every level plays on instead of the built-in maps; a refused file is logged and
    // the built-in maps are played.
    std::string mapFile;
    // The window's size in screen points; none: about 540 x 1170, fitted to the display.
    std::optional<WindowSize> window;
    // The last frame is written here as PNG; a headless run then draws offscreen.
    std::string screenshot;
    // Run the LAN companion instead of the game.
    bool companion = false;
    // A screen to walk the game to (ViewTour's names), then quit; empty: play normally.
    std::string view;
};

struct RunSummary {
    long frames = 0;
    double gameTime = 0;
    std::string lastScene;
    // The game data's level number at quit.
    int levelNumber = 0;
    // Unattended play: whether it ran, the matches played and how they ended, one line each.
    bool unattended = false;
    int levelsPlayed = 0;
    int won = 0;
    int lost = 0;
    int unfinished = 0;
    // A screen did not answer and the unattended run ended early.
    bool unattendedStopped = false;
    std::vector<std::string> matchLines;
    // The meta-game at quit: all-time trophies, banked crowns and the league index reached.
    int trophies = 0;
    int crowns = 0;
    int league = 0;
    // What the boot scene was still waiting for at quit; empty once it handed over.
    std::string bootWaitingFor;
    // A screenshot was asked for and could not be drawn or written.
    bool screenshotFailed = false;
    // A screen was asked for (`view`) and the run did not get there.
    bool viewMissed = false;
};

// Why an explicitly chosen data folder cannot be used (not a folder, cannot be created, not
// writable); none when it can. Creates the folder when it is missing.
std::optional<std::string> DataFolderProblem(const std::string& path);

// Makes a running or the next RunGame quit at a frame boundary through the normal quit path.
// Safe to call from a signal handler.
void RequestQuit() noexcept;

// Opens the window of a windowed run, or a hidden offscreen one for a headless screenshot, after
// Engine::Initialize. False when the run draws nothing (a windowed run that cannot open one
// says so and goes on headless).
bool OpenDisplay(const RunOptions& options);
// After the last frame: the screenshot asked for, if any; a failure is logged and noted.
void WriteScreenshot(const RunOptions& options, RunSummary& summary);

// Steps the engine's frames at a fixed 60 Hz until the application quits, the frame limit is
// reached or a quit is requested (then through the normal quit path). Real time paces frames to
// the target frame rate (60 unless set). Returns the frames run.
long RunFrames(std::optional<long> frameLimit, bool realTime);

// The game's real start-up (boot scene, configuration, main scene, main menu) and frame loop,
// until the application quits. Runs at a fixed 60 Hz of game time; a windowed run draws every
// frame in real time, headless runs do not wait.
// An unattended run without a frame limit stops after a generous number of frames per level.
RunSummary RunGame(const RunOptions& options);

}  // namespace content
