/*
 * Passes enabling and routines on to World and Routines, which do the work, and leaves both on
 * destruction.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {

// Life-cycle flags and list positions are not copied, so the copy starts as not yet created and
// unlisted.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), _physicsNotices(other._physicsNotices), _frameMoments(other._frameMoments), _enabled(other._enabled) {}

Behaviour::~Behaviour() {
    Routines::StopAll(this);
    World::Get().UnregisterBehaviour(this);
}

void Behaviour::set_enabled(bool value) { World::Get().SetBehaviourEnabled(this, value); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }

void Behaviour::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }

void Behaviour::StopAllRoutines() { Routines::StopAll(this); }

}  // namespace engine
