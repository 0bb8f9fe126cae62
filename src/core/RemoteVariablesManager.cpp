#include "core/RemoteVariablesManager.h"

#include "core/GameData.h"
#include "core/RemoteDataSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/TextResources.h"

#include <memory>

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
    if (data && TavikBool::ValueOf(data->isLoadingRemoteVariables)) return;
    StartRoutine(Load());
}

void RemoteVariablesManager::OnDisabled() {
    if (_loading) EndLoad();
}

void RemoteVariablesManager::EndLoad() {
    _loading = false;
    if (game::GameData* data = gameData()) SetFlag(data->isLoadingRemoteVariables, false);
}

engine::Routine RemoteVariablesManager::Load() {
    game::GameData* data = gameData();
    if (data) {
        SetFlag(data->hasLoadedRemoteVariables, false);
        SetFlag(data->isLoadingRemoteVariables, true);
    }
    _loading = true;
    engine::Routine fetch = FetchRemoteVariables();
    co_await fetch;
    engine::Routine load = LoadRemoteVariables();
    co_await load;
    EndLoad();
    if ((data = gameData())) SetFlag(data->hasLoadedRemoteVariables, true);
}

engine::Routine RemoteVariablesManager::FetchRemoteVariables() {
    const std::string url = RemoteDataSettings::ConfigurationUrl();
    if (url.empty()) {
        engine::Log::Info("Cannot fetch Remote Variables online: no remote data address is set", this);
        co_await engine::NextFrame();
        co_return;
    }
    auto state = std::make_shared<FetchState>();
    engine::Http::Get(url, FetchTimeoutSeconds, [state](const engine::HttpResult& result) {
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
        if (!ParseConfiguration(result.body, error)) {
            engine::Log::Warning("Cannot fetch Remote Variables online: the answer is not a configuration (" + error +
                                     "); the saved configuration is kept",
                                 this);
        } else if (!engine::FileSystem::WriteAllTextAtomic(ConfigFileName, result.body)) {
            engine::Log::Error(std::string("Cannot save Remote Variables: ") + ConfigFileName +
                                   " could not be written; the saved configuration is kept",
                               this);
        }
    }
    co_await engine::NextFrame();
}

engine::Routine RemoteVariablesManager::LoadRemoteVariables() {
    std::optional<std::string> text;
    std::string failure;
    if (engine::FileSystem::Exists(ConfigFileName)) {
        text = engine::FileSystem::ReadAllText(ConfigFileName);
        if (!text) failure = std::string(ConfigFileName) + " could not be read";
    } else {
        text = engine::TextResources::Load(ConfigResourceName);
        engine::Log::Info("Loading Remote Variables from Resources fallback: " + text.value_or(""), this);
        if (!text) failure = std::string("the built-in resource \"") + ConfigResourceName + "\" is missing";
    }
    std::optional<std::map<std::string, std::string>> parsed;
    if (text) parsed = ParseConfiguration(*text, failure);
    if (!parsed) {
        engine::Log::Error("Cannot load Remote Variables: " + failure, this);
    } else {
        allRemoteVariables = std::move(*parsed);
        if (!OnRemoteVariablesUpdate.IsEmpty()) OnRemoteVariablesUpdate.Invoke();
    }
    co_await engine::NextFrame();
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
