#pragma once

#include "core/ITavikVarListener.h"

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace game {

// Base of every variable and event asset. The asset's name is its identity: the preference key
// ("TavikVar" + name), the key of the remote configuration, and its name in logs and the watch list.
class TavikAsset : public engine::Asset {
public:
    enum class TavikVarType : int32_t {
        Smart = 0,       // memory only
        SmartSaved = 1,  // persisted in the preference store
        SmartRemote = 2, // drawn from the remote configuration, then persisted
    };

    using ManualListeners = std::vector<engine::Ref<engine::Object>>;

    using engine::Asset::Asset;
    ~TavikAsset() override = default;

    TavikVarType type = TavikVarType::Smart;
    bool locked = false;
    bool tweak = false;
    bool watch = false;
    bool debug = false;
    // Called with the value's text at every notification.
    engine::Event<const std::string&> OnStringValueChanged;
    bool isTavikEvent = false;

    virtual void Save() {}
    virtual void Load() {}
    virtual void Dispatch() {}
    virtual void ResetRuntimeToDefault() {}
    // Listeners are components; the list holds them by Ref, and a listener that is not an engine
    // object is ignored.
    virtual void AddManualListener(ITavikVarListener* listener);
    virtual void RemoveManualListener(ITavikVarListener* listener);
    virtual ManualListeners& GetManualListeners() { return _manualListeners; }
    // Type-tested write: the value must hold exactly the variable's value type.
    virtual void SetValue(const std::any& /*value*/) {}
    virtual std::type_index GetValueType() const { return typeid(*this); }
    virtual std::string GetStringValue(std::string_view /*format*/ = {}) const { return {}; }
    virtual std::string GetRemoteVariable() const { return {}; }

    // The value fields as tweak presets name them ("_defaultValue", "_runtimeValue"), in the
    // preset's entry text. None for a field the asset lacks (events) or that holds no value.
    virtual std::optional<std::string> GetFieldEntryText(std::string_view /*fieldName*/) const { return std::nullopt; }
    // Writes the field from entry text without notifying; false when the text does not convert.
    virtual bool SetFieldFromEntryText(std::string_view /*fieldName*/, const std::string& /*text*/) { return false; }
    // Whether the value type is an enumeration; such entries are applied through SetEnumByName.
    virtual bool IsEnumValue() const { return false; }
    // SetValue with the enumerator of that name; false when no enumerator bears it.
    virtual bool SetEnumByName(const std::string& /*enumeratorName*/) { return false; }

    // The listener behind an entry of the manual list, or nullptr once it is gone.
    static ITavikVarListener* AsListener(const engine::Ref<engine::Object>& entry);

    static std::string PreferenceKey(std::string_view assetName) { return "TavikVar" + std::string(assetName); }
    std::string PreferenceKey() const { return PreferenceKey(name); }

protected:
    // Presets notify after writing a field, as the value setter would.
    friend class TweakProfile;

    virtual void OnValueChanged() {}
    virtual void ResetRuntime() {}
    virtual void IgnoreChangedValue() {}
    virtual void CheckChangedValue() {}
    virtual void CleanCallbacks() {}
    virtual void ClearCallbacks() {}

    // Called after a bind with the subscriber count: past a threshold that doubles with the live
    // count, `prune` drops destroyed subscribers, so a list that is rarely dispatched (a level that
    // is never won) does not keep every subscriber it ever had. Amortised O(1) per bind.
    template <class Prune, class Count>
    void PruneAsItGrows(Prune&& prune, Count&& count) {
        if (count() < _pruneAt) return;
        prune();
        _pruneAt = std::max(kPruneFloor, 2 * count());
    }

    // Calls one subscriber; a subscriber that throws is logged and the dispatch goes on.
    template <class F>
    void CallSubscriber(F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportSubscriberFailure(error.what());
        } catch (...) {
            ReportSubscriberFailure("unknown exception");
        }
    }
    void ReportSubscriberFailure(std::string_view what) const;

    // Log lines about this asset, kept out of line so that variable headers need not include the log.
    void LogInfo(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    // The remote registry, reached from here so that variable headers need not include it.
    static std::optional<std::string> FindRemoteRecord(const std::string& assetName);
    static void RecordRemoteChoice(const std::string& assetName, const std::string& valueText);
    void SubscribeLoadToRemoteUpdate();

    // The watch step of a notification, on the global game data (nothing without one).
    void WatchStep();

    ManualListeners _manualListeners;
    static constexpr size_t kPruneFloor = 64;
    size_t _pruneAt = kPruneFloor;
};

}  // namespace game
