#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace game {

// Meeting point of the remote configuration and the variable assets. The static registry exists
// before any configuration is loaded and before any manager component is created.
class RemoteVariablesManager : public TavikBehavior {
public:
    // Raised after a configuration has been loaded; every variable asset binds its Load to it.
    static engine::Event<> OnRemoteVariablesUpdate;
    // Variable name -> the value text chosen for this player (sent with analytics as settings).
    static std::map<std::string, std::string> myRemoteVariables;
    // Variable name -> its candidate record {"values": [...]}; replaced as a whole by each load.
    static std::map<std::string, std::string> allRemoteVariables;

    int ExecutionOrder() const override { return -60; }

    // The registry lives for the whole run; tests start from an empty one.
    static void ResetForTests();
};

}  // namespace game
