// The game executable; `crowdbattle --help` lists the options.
#include "app/CommandLine.h"
#include "content/companion/CompanionScene.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (line.exitCode) return *line.exitCode;
    if (line.mapTool) return app::RunMapTool(*line.mapTool, line.seed);
    if (!HasDisplay()) line.run.headless = true;
    app::InstallQuitSignals();
    const content::RunSummary summary =
        line.run.companion ? content::RunCompanion(line.run) : content::RunGame(line.run);
    // An unattended run that could not play every match, a screen not reached or a screenshot
    // not written, failed.
    const bool unattendedFailed = summary.levelsPlayed < line.run.playLevels || summary.unattendedStopped;
    const int status = unattendedFailed || summary.viewMissed || summary.screenshotFailed ? 1 : 0;
    std::printf("%s\n", app::SummaryLine(summary, status).c_str());
    return status;
}
