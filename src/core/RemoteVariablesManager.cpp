/*
 * Runs two routines in sequence: the fetch downloads, checks and saves a configuration, and the
 * load fills the static registry from that result, the saved file or the built-in resource. A
 * failed fetch does not stop the load. Two flags in the game data show the progress to other code,
 * while _loading records that this object owns the running load. Subscribers of the update event
 * are called once the registry has been replaced.
 */
#include "core/RemoteVariablesManager.h"

#include "core/GameData.h"
#include "core/RemoteDataSettings.h"
#include "core/TavikPreferences.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/TextResources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace game {

engine::Event<> RemoteVariablesManager::OnRemoteVariablesUpdate;
std::map<std::string, std::string> RemoteVariablesManager::myRemoteVariables;
std::map<std::string, std::string> RemoteVariablesManager::allRemoteVariables;

namespace {

void SetFlag(const engine::Ref<TavikBool>& flag, bool value) {
    if (flag) flag->set_value(value);
}

// Filled by the HTTP callback, which may run after the routine is gone.
struct FetchState {
    bool done = false;
    engine::HttpResult result;
};

}  // namespace

void RemoteVariablesManager::OnCreate() {
    game::GameData* data = gameData();
    // The flag lives in the game data, so a manager created while another one loads does not start
    // a second load. Without game data the load starts regardless.
    if (data && TavikBool::ValueOf(data->isLoadingRemoteVariables)) return;
    StartRoutine(Load());
}

void RemoteVariablesManager::OnDisabled() {
    // A manager that returned early in OnCreate has _loading false and so leaves the flag of the
    // other manager's load alone.
    if (_loading) EndLoad();
}

void RemoteVariablesManager::EndLoad() {
    _loading = false;
    if (game::GameData* data = gameData()) SetFlag(data->isLoadingRemoteVariables, false);
}

engine::Routine RemoteVariablesManager::Load() {
    game::GameData* data = gameData();
    if (data) {
        // Loaded falls before loading rises, and at the end loading falls before loaded rises, so
        // this routine does not show both as true.
        SetFlag(data->hasLoadedRemoteVariables, false);
        SetFlag(data->isLoadingRemoteVariables, true);
    }
    _loading = true;
    engine::Routine fetch = FetchRemoteVariables();
    co_await fetch;
    engine::Routine load = LoadRemoteVariables();
    co_await load;
    EndLoad();
    // Fetched again because the game data may have changed during the awaited frames. The flag
    // marks a finished attempt: it is raised even when the load only logged an error.
    if ((data = gameData())) SetFlag(data->hasLoadedRemoteVariables, true);
}

engine::Routine RemoteVariablesManager::FetchRemoteVariables() {
    const std::string url = RemoteDataSettings::ConfigurationUrl();
    if (url.empty()) {
        engine::Log::Info("Cannot fetch Remote Variables online: no remote data address is set", this);
        co_await engine::NextFrame();
        co_return;
    }
    // Shared with the callback, which keeps its own copy: an answer arriving after the routine was
    // destroyed still has somewhere to write.
    auto state = std::make_shared<FetchState>();
    engine::Http::Get(url, FetchTimeoutSeconds, [state](const engine::HttpResult& result) {
        // The result is stored before done is raised, since done ends the wait and lets the result
        // be read.
        state->result = result;
        state->done = true;
    });
    FetchState* pending = state.get();
    co_await engine::Until([pending] { return pending->done; });
    const engine::HttpResult& result = state->result;
    if (!result.IsSuccess()) {
        engine::Log::Info("Cannot fetch Remote Variables online: " + result.errorText, this);
    } else {
        std::string error;
        // Parsed before anything is written, so an answer that is no configuration cannot replace
        // the saved file.
        auto parsed = ParseConfiguration(result.body, error);
        if (!parsed) {
            engine::Log::Warning("Cannot fetch Remote Variables online: the answer is not a configuration (" + error +
                                     "); the saved configuration is kept",
                                 this);
        } else if (!engine::FileSystem::WriteAllTextAtomic(ConfigFileName, result.body)) {
            engine::Log::Error(std::string("Cannot save Remote Variables: ") + ConfigFileName +
                                   " could not be written; the saved configuration is kept",
                               this);
        } else {
            // What was just saved is what the load would read back: keep it rather than parse twice.
            _downloaded = std::move(*parsed);
        }
    }
    co_await engine::NextFrame();
}

engine::Routine RemoteVariablesManager::LoadRemoteVariables() {
    std::optional<std::string> text;
    std::string failure;
    // The exchange empties the member. A plain move would leave the optional engaged with a
    // moved-from map, and a later load would take that for a fresh download.
    std::optional<std::map<std::string, std::string>> parsed = std::exchange(_downloaded, std::nullopt);
    if (parsed) {
        // Parsed when it was downloaded and saved.
    } else if (engine::FileSystem::Exists(ConfigFileName)) {
        text = ReadSavedConfiguration(failure);
    } else {
        text = engine::TextResources::Load(ConfigResourceName);
        engine::Log::Info("Loading Remote Variables from Resources fallback: " + LogQuote(text.value_or("")), this);
        if (!text) failure = std::string("the built-in resource \"") + ConfigResourceName + "\" is missing";
    }
    // Skipped after a fresh download, and when the source could not be read; failure then already
    // holds the reason.
    if (text) parsed = ParseConfiguration(*text, failure);
    if (!parsed) {
        engine::Log::Error("Cannot load Remote Variables: " + failure, this);
    } else {
        // Replaced before the event is raised, because subscribers look their records up here.
        // After a failed parse the registry keeps its former content and no event is raised.
        allRemoteVariables = std::move(*parsed);
        if (!OnRemoteVariablesUpdate.IsEmpty()) OnRemoteVariablesUpdate.Invoke();
    }
    co_await engine::NextFrame();
}

std::optional<std::string> RemoteVariablesManager::ReadSavedConfiguration(std::string& failure) {
    // A saved file can only have come from a download, so one larger than a download may be is
    // not ours: refuse it before reading it into memory.
    std::error_code error;
    auto path = engine::FileSystem::Resolve(ConfigFileName);
    // The error_code overload reports failure without throwing. An unresolved path or a failed
    // size query skips the limit and leaves it to the read below to report the problem.
    const auto size = path ? std::filesystem::file_size(*path, error) : std::uintmax_t{0};
    if (path && !error && size > engine::Http::kMaxBodyBytes) {
        failure = std::string(ConfigFileName) + " is " + std::to_string(size) + " bytes, more than the " +
                  std::to_string(engine::Http::kMaxBodyBytes) + " a configuration may have; it was left as it is";
        return std::nullopt;
    }
    auto text = engine::FileSystem::ReadAllText(ConfigFileName);
    if (!text) failure = std::string(ConfigFileName) + " could not be read";
    return text;
}

std::optional<std::map<std::string, std::string>> RemoteVariablesManager::ParseConfiguration(const std::string& text,
                                                                                             std::string& error) {
    auto parsed = engine::Json::ParseStringMap(text);
    if (!parsed) {
        error = parsed.error;
        return std::nullopt;
    }
    return std::move(parsed.value);
}

void RemoteVariablesManager::ResetForTests() {
    OnRemoteVariablesUpdate.Clear();
    myRemoteVariables.clear();
    allRemoteVariables.clear();
}

}  // namespace game
