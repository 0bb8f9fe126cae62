#pragma once

#include <string>

namespace content {

// Registers every scene, asset and text resource of the game with the engine. Call once after
// each engine::Engine::Initialize (assets belong to the running engine).
void Register();

// The scene the game starts from ("Splash").
const std::string& BootScenePath();
// The scene with the managers and screens.
const std::string& MainScenePath();

}  // namespace content
