#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <concepts>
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
    // Enabled and on an object that is active in the hierarchy. Inline: contact notices ask it
    // before every call.
    bool isActiveAndEnabled() const {
        return _enabled && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyRequested();
    }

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

    // The contact and overlap moments a behaviour's class overrides, as bits, so that the physics
    // world builds records only for those someone hears. Set when the component is added; a
    // behaviour attached any other way counts as hearing all of them.
    enum PhysicsNotice : uint8_t {
        kContactEnter = 1 << 0,
        kContactStay = 1 << 1,
        kContactExit = 1 << 2,
        kOverlapEnter = 1 << 3,
        kOverlapStay = 1 << 4,
        kOverlapExit = 1 << 5,
        kAllPhysicsNotices = (1 << 6) - 1,
    };
    uint8_t physicsNotices() const { return _physicsNotices; }
    template <class T>
    static constexpr uint8_t PhysicsNoticesOf();

    // The per-frame moments a class overrides, as bits: the world calls a moment only on those
    // that have it. Set like the notice bits; any other way counts as having all.
    enum FrameMoment : uint8_t {
        kPhysicsStepMoment = 1 << 0,
        kFrameMoment = 1 << 1,
        kLateFrameMoment = 1 << 2,
        kAllFrameMoments = (1 << 3) - 1,
    };
    template <class T>
    static constexpr uint8_t FrameMomentsOf();

private:
    friend class World;
    friend class MomentList;
    friend class GameObject;
    uint8_t _physicsNotices = kAllPhysicsNotices;
    uint8_t _frameMoments = kAllFrameMoments;
    bool _enabled = true;
    bool _created = false;
    bool _enabledCalled = false;  // OnEnabled ran without a matching OnDisabled
    bool _firstFrameDone = false;
    bool _firstFramePending = false;
    uint64_t _sequence = 0;  // attach order among equal execution orders
    int _order = 0;          // ExecutionOrder() when it joined the world's lists
    bool _listed = false;    // in the world's lists
    int _pendingIndex = -1;  // position among those waiting to join them, -1 when not waiting
};

// A moment counts as overridden unless naming it through T still names Behaviour's own (an
// overload set or a hidden override cannot be named that way and counts as overridden).
template <class T>
constexpr uint8_t Behaviour::PhysicsNoticesOf() {
    using ContactMoment = void (Behaviour::*)(const Collision&);
    using OverlapMoment = void (Behaviour::*)(Collider*);
    uint8_t bits = 0;
    if constexpr (!requires { { &T::OnContactEnter } -> std::same_as<ContactMoment>; }) bits |= kContactEnter;
    if constexpr (!requires { { &T::OnContactStay } -> std::same_as<ContactMoment>; }) bits |= kContactStay;
    if constexpr (!requires { { &T::OnContactExit } -> std::same_as<ContactMoment>; }) bits |= kContactExit;
    if constexpr (!requires { { &T::OnOverlapEnter } -> std::same_as<OverlapMoment>; }) bits |= kOverlapEnter;
    if constexpr (!requires { { &T::OnOverlapStay } -> std::same_as<OverlapMoment>; }) bits |= kOverlapStay;
    if constexpr (!requires { { &T::OnOverlapExit } -> std::same_as<OverlapMoment>; }) bits |= kOverlapExit;
    return bits;
}

template <class T>
constexpr uint8_t Behaviour::FrameMomentsOf() {
    using Moment = void (Behaviour::*)();
    uint8_t bits = 0;
    if constexpr (!requires { { &T::OnPhysicsStep } -> std::same_as<Moment>; }) bits |= kPhysicsStepMoment;
    if constexpr (!requires { { &T::OnFrame } -> std::same_as<Moment>; }) bits |= kFrameMoment;
    if constexpr (!requires { { &T::OnLateFrame } -> std::same_as<Moment>; }) bits |= kLateFrameMoment;
    return bits;
}

}  // namespace engine
