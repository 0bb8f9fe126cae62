#pragma once

#include "content/GameRun.h"

#include <string>

namespace content {

// The LAN companion's scene: the found-server list, the exit button, the screen stream and the
// switches of the companion.
const std::string& CompanionScenePath();
// The server button made once per found server.
const std::string& ServerButtonTemplateName();
void RegisterCompanionScene();

// Runs the companion instead of the game, until the application quits.
RunSummary RunCompanion(const RunOptions& options);

}  // namespace content
