/*
 * Passes the engine two static functions by pointer, so no pooler has to exist yet.
 */
#include "util/StartupHooks.h"

#include "util/ObjectPooler.h"
#include "util/TavikUtilities.h"

#include "engine/core/Engine.h"

namespace game {

void RegisterStartupHooks() {
    engine::Engine::AddStartupHook(&ObjectPooler::RuntimeInit);
    engine::Engine::AddStartupHook(&TavikUtilities::RuntimeInit);
}

}  // namespace game
