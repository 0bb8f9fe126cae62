#pragma once

namespace game {

// Registers the start-up hooks of the utilities with the engine (the pool's, then the
// utilities'). Call once after each engine::Engine::Initialize; the hooks run after the first
// scene has loaded.
void RegisterStartupHooks();

}  // namespace game
