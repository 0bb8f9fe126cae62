#pragma once

#include <string>

namespace content {

// Registers every scene, template, asset and text resource of the game with the engine.
void Register();

// The scene the game starts from.
const std::string& BootScenePath();

}  // namespace content
