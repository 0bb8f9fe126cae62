/*
 * Runs a time scale change through the entry's value settings, which hand values to SetTimeScale;
 * that applies them to the engine and scales the physics step along. The engine's starting scale
 * and step are captured once, at the first Execute, and reused by later ones.
 */
#include "feedback/effects/SlowMotionManager.h"

#include "core/BaseGameData.h"
#include "feedback/effects/SlowMotionData.h"

#include "engine/core/Time.h"

namespace game {

void SlowMotionData::Execute() { SlowMotionManager::Execute(this); }

void SlowMotionManager::Initialize() {
    if (_hasInitialized) return;
    _hasInitialized = true;
    _initialFixedDeltaTime = engine::Time::fixedDeltaTime();
    _initialTimeScale = engine::Time::timeScale();
    timeScale = _initialTimeScale;
}

void SlowMotionManager::Execute(SlowMotionData* data) {
    Initialize();
    auto current = [] { return engine::Time::timeScale(); };
    data->settings().Execute<float>(_initialTimeScale, current, data->timeScale, &SlowMotionManager::SetTimeScale,
                                    "SlowMotion", BaseGameData::Instance());
}

// The step is derived from the captured one, not the current one, so repeated calls do not
// compound: a captured 0.02 gives 0.002 at scale 0.1 and 0.02 again at 1.
void SlowMotionManager::SetTimeScale(float value) {
    engine::Time::set_timeScale(value);
    timeScale = engine::Time::timeScale();
    // Stopped time keeps the last step: a zero step would never advance physics.
    if (timeScale > 0) engine::Time::set_fixedDeltaTime(_initialFixedDeltaTime * timeScale);
}

void SlowMotionManager::ResetForTests() {
    _hasInitialized = false;
    _initialTimeScale = 1;
    _initialFixedDeltaTime = 0.02f;
    timeScale = 1;
}

}  // namespace game
