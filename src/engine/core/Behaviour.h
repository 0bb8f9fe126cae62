#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collision;
class Collider;
class Routine;
struct RoutineHandle;

// Base of the system's scene components. Moments are called by the engine in the frame order;
// `OnCreate` runs once when the object is first active in the hierarchy (at once inside
// AddComponent for an active object) and may not see siblings' set-up; `OnFirstFrame` runs
// before the first `OnFrame` and sees every sibling created; `OnDestroyed` sees the object whole.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    bool enabled() const { return _enabled; }
    void set_enabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lower runs first, for creation and for every per-frame moment.
    virtual int ExecutionOrder() const { return 0; }

    // Routines hosted by this behaviour: stopped when it is disabled, deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppQuit() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnContactEnter(const Collision& /*collision*/) {}
    virtual void OnContactStay(const Collision& /*collision*/) {}
    virtual void OnContactExit(const Collision& /*collision*/) {}
    virtual void OnOverlapEnter(Collider* /*other*/) {}
    virtual void OnOverlapStay(Collider* /*other*/) {}
    virtual void OnOverlapExit(Collider* /*other*/) {}

    bool IsCreated() const { return _created; }

private:
    friend class World;
    bool _enabled = true;
    bool _created = false;
    bool _enabledCalled = false;  // OnEnabled ran without a matching OnDisabled
    bool _firstFrameDone = false;
    bool _firstFramePending = false;
    uint64_t _sequence = 0;  // attach order among equal execution orders
    int _listIndex = -1;     // position in the world's behaviour list, -1 when not listed
};

}  // namespace engine
