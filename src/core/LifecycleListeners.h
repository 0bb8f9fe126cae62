#pragma once

#include "core/ListenerBase.h"

namespace game {

// Relays of the component's own lifetime moments; each raises its lists at one moment only.

class OnAwakeListener : public ListenerBase {
public:
    void OnCreate() override { Invoke(); }
};

class OnStartListener : public ListenerBase {
public:
    void OnFirstFrame() override { Invoke(); }
};

class OnEnableListener : public ListenerBase {
public:
    void OnEnabled() override { Invoke(); }
};

class OnDisableListener : public ListenerBase {
public:
    void OnDisabled() override { Invoke(); }
};

class OnDestroyListener : public ListenerBase {
public:
    void OnDestroyed() override { Invoke(); }
};

}  // namespace game
