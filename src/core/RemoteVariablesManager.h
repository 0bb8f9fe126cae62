#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <map>
#include <optional>
#include <string>

namespace game {

// Downloads the remote configuration once per run, saves it as "config.json" in the persistent
// data folder, loads it (or the built-in text resource "config" when no file was ever saved) into
// the static registry and raises the update on which every variable asset reloads. The static
// registry exists before any configuration is loaded and before any manager is created.
class RemoteVariablesManager : public TavikBehavior {
public:
    static constexpr const char* ConfigFileName = "config.json";
    static constexpr const char* ConfigResourceName = "config";
    static constexpr double FetchTimeoutSeconds = 1.0;

    // Raised after a configuration has been loaded; every variable asset binds its Load to it.
    static engine::Event<> OnRemoteVariablesUpdate;
    // Variable name -> the value text chosen for this player (sent with analytics as settings).
    static std::map<std::string, std::string> myRemoteVariables;
    // Variable name -> its candidate record {"values": [...]}; replaced as a whole by each load.
    static std::map<std::string, std::string> allRemoteVariables;

    RemoteVariablesManager() = default;
    RemoteVariablesManager(const RemoteVariablesManager& other) = default;

    int ExecutionOrder() const override { return -60; }
    int callbackOrder() const { return 0; }

    void OnCreate() override;
    // A load cut short (the object destroyed or deactivated) clears the loading flag, so that
    // nothing waits for it; the loaded flag stays false.
    void OnDisabled() override;

    engine::Routine Load();
    engine::Routine FetchRemoteVariables();
    engine::Routine LoadRemoteVariables();

    // A configuration is a JSON object whose members are all strings (each the candidate record
    // of one variable, read later by that variable). None, with the reason, for anything else.
    static std::optional<std::map<std::string, std::string>> ParseConfiguration(const std::string& text,
                                                                                 std::string& error);

    // The registry lives for the whole run; tests start from an empty one.
    static void ResetForTests();

private:
    void EndLoad();
    std::optional<std::string> ReadSavedConfiguration(std::string& failure);

    bool _loading = false;
    std::optional<std::map<std::string, std::string>> _downloaded;
};

}  // namespace game
