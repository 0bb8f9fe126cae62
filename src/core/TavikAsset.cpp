/*
 * Holds the parts of the asset base that need the log, the remote registry or the game data, so
 * that derived assets reach them through inherited methods. Manual listeners are stored as object
 * references and cast back to the listener interface on use.
 */
#include "core/TavikAsset.h"

#include "core/BaseGameData.h"
#include "core/RemoteVariablesManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

void TavikAsset::AddManualListener(ITavikVarListener* listener) {
    // A cross-cast between two bases of the same component, which only dynamic_cast can do.
    auto* object = dynamic_cast<engine::Object*>(listener);
    if (!object) return;
    engine::Ref<engine::Object> entry(object);
    // A listener is entered once however often it is added, so a single removal detaches it.
    if (std::find(_manualListeners.begin(), _manualListeners.end(), entry) == _manualListeners.end())
        _manualListeners.push_back(entry);
}

void TavikAsset::RemoveManualListener(ITavikVarListener* listener) {
    auto* object = dynamic_cast<engine::Object*>(listener);
    if (!object) return;
    auto it = std::find(_manualListeners.begin(), _manualListeners.end(), engine::Ref<engine::Object>(object));
    if (it != _manualListeners.end()) _manualListeners.erase(it);
}

ITavikVarListener* TavikAsset::AsListener(const engine::Ref<engine::Object>& entry) {
    return dynamic_cast<ITavikVarListener*>(entry.Get());
}

void TavikAsset::LogInfo(std::string_view message) const { engine::Log::Info(message, this); }
void TavikAsset::LogWarning(std::string_view message) const { engine::Log::Warning(message, this); }
void TavikAsset::LogError(std::string_view message) const { engine::Log::Error(message, this); }

void TavikAsset::ReportSubscriberFailure(std::string_view what) const {
    engine::Log::Error("A subscriber of " + name + " failed: " + std::string(what), this);
}

std::optional<std::string> TavikAsset::FindRemoteRecord(const std::string& assetName) {
    const auto& all = RemoteVariablesManager::allRemoteVariables;
    auto it = all.find(assetName);
    if (it == all.end()) return std::nullopt;
    // Returned as a copy, which stays valid when the next load replaces the whole map.
    return it->second;
}

void TavikAsset::RecordRemoteChoice(const std::string& assetName, const std::string& valueText) {
    RemoteVariablesManager::myRemoteVariables[assetName] = valueText;
}

void TavikAsset::SubscribeLoadToRemoteUpdate() {
    // Load is virtual, so the update runs the derived asset's own version.
    RemoteVariablesManager::OnRemoteVariablesUpdate.Subscribe(this, [this] { Load(); });
}

void TavikAsset::WatchStep() {
    BaseGameData* data = BaseGameData::Instance();
    if (!data) return;
    // Evaluated at each call, so switching watch off takes effect at the next one.
    if (watch)
        data->WatchVariable(name, GetStringValue(), this);
    else
        data->StopWatchVariable(name);
}

}  // namespace game
