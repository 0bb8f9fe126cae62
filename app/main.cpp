// The game executable; `crowdbattle --help` lists the options.
#include "app/CommandLine.h"
#include "content/companion/CompanionScene.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

bool HasDisplay() {
    // SDL's offscreen driver draws a window with no display at all.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string_view(driver) == "offscreen") return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (line.exitCode) return *line.exitCode;
    if (line.mapTool) return app::RunMapTool(*line.mapTool, line.seed);
    if (line.balance) return app::RunBalanceReport(*line.balance, line.run, std::cout);
    if (!HasDisplay()) line.run.headless = true;
    app::InstallQuitSignals();
    const content::RunSummary summary =
        line.run.companion ? content::RunCompanion(line.run) : content::RunGame(line.run);
    // Like a bad option value: the log has said which file and which field.
    if (summary.mapRefused) return 2;
    // An unattended run that could not play every match, a screen not reached or a screenshot
    // not written, failed.
    const bool unattendedFailed = summary.levelsPlayed < line.run.playLevels || summary.unattendedStopped;
    const int status = unattendedFailed || summary.viewMissed || summary.screenshotFailed ? 1 : 0;
    std::printf("%s\n", app::SummaryLine(summary, status).c_str());
    return status;
}
