#pragma once

#include "content/MatchStats.h"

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
    // Unattended play begins at this level on a fresh store (the balance report); none: the stored one.
    std::optional<int> startLevel;
    // The seed of the one generator; none: a fresh one, so runs differ.
    std::optional<std::uint32_t> seed;
    // A map file every level plays on instead of the built-in maps; a file that cannot be read or
    // is refused is logged and ends the run before its first frame.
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
    std::vector<MatchStats> matches;
    // The meta-game at quit: all-time trophies, banked crowns and the league index reached.
    int trophies = 0;
    int crowns = 0;
    int league = 0;
    // What the boot scene was still waiting for at quit; empty once it handed over.
    std::string bootWaitingFor;
    // A screenshot was asked for and could not be drawn or written.
    bool screenshotFailed = false;
    // The map file asked for could not be used: the run never started.
    bool mapRefused = false;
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

// Where a windowed run reads the time. Tests give their own, so no test waits on the wall clock.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds on a clock that never goes back.
    virtual double Now() = 0;
    // Returns at `time` on this clock, or at once when it has passed.
    virtual void WaitUntil(double time) = 0;
};

// The machine's steady clock.
class SteadyFrameClock final : public FrameClock {
public:
    double Now() override;
    void WaitUntil(double time) override;
};

// Runs the engine's frames and gives each its time. Without a clock every frame is a fixed
// 1/60 s and no clock is read, so a seed replays a headless run exactly. With a clock a frame
// gets the real time since the previous frame began (the engine caps it at its maximum frame
// time, applies the time scale and catches physics up in fixed steps), and the loop then waits
// out what is left of a frame at the target frame rate (60 unless set).
class FrameLoop {
public:
    static constexpr float kFixedFrameTime = 1.0f / 60.0f;

    explicit FrameLoop(FrameClock* clock = nullptr) : _clock(clock) {}

    // One frame; returns the real frame time the engine was given.
    float Step();

private:
    FrameClock* _clock;
    double _frameStart = 0;
    bool _started = false;
};

// Steps frames until the application quits, the frame limit is reached or a quit is requested
// (then through the normal quit path). Returns the frames run.
long RunFrames(std::optional<long> frameLimit, FrameClock* clock);

// The game's real start-up (boot scene, configuration, main scene, main menu) and frame loop,
// until the application quits. A windowed run follows the wall clock; a headless one steps
// fixed frames and does not wait.
// An unattended run without a frame limit stops after a generous number of frames per level.
RunSummary RunGame(const RunOptions& options);

}  // namespace content
