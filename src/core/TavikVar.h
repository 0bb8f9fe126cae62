/*
 * Implements the life of a typed variable: loading, changing, notifying, saving and choosing among
 * remote candidates. Load starts the saved and runtime values from the default, then lets the
 * store or the remote record replace them according to the asset's type. A write while playing
 * runs through OnValueChanged to Dispatch and then Save. TavikValueTraits supplies what depends on
 * the value kind, and derived classes override the storage steps when they need another stored
 * form. Save and FetchSavedValue must then change together, as remote loading uses both.
 */
#pragma once

#include "core/TavikAsset.h"
#include "core/TavikCallback.h"
#include "core/TavikPreferences.h"
#include "core/TavikValueJson.h"
#include "core/TavikValueTraits.h"
#include "core/TweakEntryText.h"
#include "util/utilities/ObjectFinders.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace game {

// A typed variable asset: a default value (authored, seen outside play) and a runtime value (the
// live one while playing). Every write while playing notifies (plain callbacks, then typed
// callbacks, then the text callback, then the watch list) and then saves unless the type is
// Smart; nothing compares the new value with the old one. Loading never notifies.
template <class T>
class TavikVar : public TavikAsset {
public:
    using ValueType = T;
    using Traits = TavikValueTraits<T>;
    using Callback = TavikAction;
    using TypedCallback = TavikCallback<const T&>;

    // The last value read from or written to the store, kept apart from the live one.
    struct SavedTavikVar {
        T value = Traits::Zero();
    };
    struct RemoteTavikVar {
        std::vector<T> values;
    };

    TavikVar() { KnowSpecialisation(); }
    explicit TavikVar(std::string assetName) : TavikAsset(std::move(assetName)) { KnowSpecialisation(); }

    std::string description;
    // The candidates last read from the remote configuration.
    std::vector<T> remoteValues;

    // The choice is made at each call, so the same asset shows its default outside play and its
    // runtime value during play. Load fills the runtime value in both cases, but outside play that
    // is not visible here.
    const T& value() const { return engine::Application::isPlaying() ? _runtimeValue : _defaultValue; }
    void set_value(const T& newValue) {
        if (engine::Application::isPlaying()) {
            _runtimeValue = newValue;
            OnValueChanged();
        } else {
            // Outside play the write changes the authored default; it neither notifies nor saves.
            _defaultValue = newValue;
        }
    }
    void SetValue(const T& newValue) { set_value(newValue); }

    // Authoring: the default value, as content sets it before registering the asset.
    const T& defaultValue() const { return _defaultValue; }
    // Unlike set_value, this changes the default even while playing. The runtime value follows
    // only at the next Load or ResetRuntimeToDefault.
    void SetDefaultValue(const T& newValue) { _defaultValue = newValue; }

    // The asset's value, or the zero value when the reference is empty or destroyed.
    template <class A>
    static T ValueOf(const engine::Ref<A>& asset) {
        return asset ? T(asset->value()) : Traits::Zero();
    }

    // --- TavikAsset ---
    void Save() override {
        if (type == TavikVarType::Smart) return;
        _savedValue.value = _runtimeValue;
        // The value is wrapped in an object, which FetchSavedValue expects: an int 5 is stored as
        // {"value":5}.
        engine::PlayerPrefs::SetString(PreferenceKey(), ValueJson::Object({{"value", Traits::ToJson(_savedValue.value)}}));
        if (debug) LogInfo("Saving " + LogText(_runtimeValue) + " for " + name);
    }

    void Load() override {
        // The saved record must hold the default before the store is read, because FetchSavedValue
        // leaves it alone when the key is absent or unreadable, and LoadPreferences then copies it
        // into the runtime value.
        _savedValue.value = _defaultValue;
        ResetRuntimeToDefault();
        if (type == TavikVarType::SmartRemote)
            LoadRemoteVar();
        else if (type == TavikVarType::SmartSaved)
            LoadPreferences();
    }

    void Dispatch() override {
        CleanCallbacks();
        // The loop runs over a copy because a callback may bind or unbind others, which would
        // invalidate iterators into the member list. A callback removed during the loop can
        // therefore still be called once from the copy.
        const std::vector<Callback> plain = _callbacks;
        for (const Callback& callback : plain) {
            if (callback.IsEmpty()) continue;
            CallSubscriber([&] { callback(); });
        }
        // Copied only after the plain callbacks ran, so a typed callback bound by one of them is
        // already called in this round.
        const std::vector<TypedCallback> typed = _callbacksT;
        for (const TypedCallback& callback : typed) {
            if (callback.IsEmpty()) continue;
            // A copy: an earlier callback may have written the variable, and this one must not
            // see its argument change under it.
            const T current = value();
            CallSubscriber([&] { callback(current); });
        }
        if (!OnStringValueChanged.IsEmpty()) {
            // Read at this point, so the text shows any write made by the callbacks above.
            const std::string text = GetStringValue();
            CallSubscriber([&] { OnStringValueChanged.Invoke(text); });
        }
        WatchStep();
    }

    void ResetRuntimeToDefault() override { _runtimeValue = _defaultValue; }

    void SetValue(const std::any& newValue) override {
        // The type must match exactly, with no conversion: an int is refused by a float variable,
        // and a string literal by a text variable.
        if (newValue.type() != typeid(T)) {
            LogError("The parameter value type is different from the class type");
            return;
        }
        set_value(std::any_cast<const T&>(newValue));
    }

    // The variable's own type is the fallback, which the traits return for an empty reference.
    std::type_index GetValueType() const override { return Traits::ValueType(value(), typeid(*this)); }

    std::string GetStringValue(std::string_view format = {}) const override {
        return IsBlankFormat(format) ? Traits::Text(value()) : Traits::Text(value(), format);
    }

    std::string GetRemoteVariable() const override {
        std::vector<std::string> values;
        for (const T& candidate : remoteValues) values.push_back(Traits::ToJson(candidate));
        // Same shape that ReadCandidates accepts: int candidates 1 and 2 give {"values":[1,2]}.
        return ValueJson::Object({{"values", ValueJson::Array(values)}});
    }

    std::optional<std::string> GetFieldEntryText(std::string_view fieldName) const override {
        const T* field = Field(fieldName);
        if (!field || !TweakEntryText<T>::HoldsValue(*field)) return std::nullopt;
        return TweakEntryText<T>::ToText(*field);
    }

    bool SetFieldFromEntryText(std::string_view fieldName, const std::string& text) override {
        // The cast is sound because this method is not const, so the field belongs to a modifiable
        // object.
        T* field = const_cast<T*>(Field(fieldName));
        if (!field) return false;
        std::optional<T> parsed = TweakEntryText<T>::FromText(text);
        // Parsing comes before the assignment, so bad text leaves the field as it was. The field
        // is written directly, with no callbacks and no saving.
        if (!parsed) return false;
        *field = std::move(*parsed);
        return true;
    }

    bool IsEnumValue() const override { return TavikEnum<T>; }

    bool SetEnumByName(const std::string& enumeratorName) override {
        if constexpr (TavikEnum<T>) {
            std::optional<T> parsed = ParseEnumName<T>(enumeratorName);
            if (!parsed) return false;
            // Goes through the normal write, so while playing an enumerator set by name notifies
            // and saves like any other value.
            SetValue(std::any(*parsed));
            return true;
        } else {
            return false;
        }
    }

    // --- added by the typed variable ---
    virtual void BindListener(const Callback& callback) { Bind(_callbacks, callback); }
    virtual void BindListener(const TypedCallback& callback) { Bind(_callbacksT, callback); }
    virtual void UnbindListener(const Callback& callback) { Unbind(_callbacks, callback); }
    virtual void UnbindListener(const TypedCallback& callback) { Unbind(_callbacksT, callback); }
    virtual std::vector<CallbackTarget>& GetListeners() { return _listeners; }

    // Reads the stored value into the saved record; without the key the record is unchanged.
    virtual void FetchSavedValue() {
        const std::string key = PreferenceKey();
        if (!engine::PlayerPrefs::HasKey(key)) return;
        const std::string text = engine::PlayerPrefs::GetString(key, {});
        std::optional<T> stored;
        // A record that is not an object, lacks the member or holds the wrong kind leaves `stored`
        // empty, and all three end in the same warning.
        if (std::optional<std::string> element = ValueJson::Member(text, "value")) stored = Traits::FromJson(*element);
        if (!stored) {
            LogWarning("Stored value of " + name + " is not readable and was ignored: " + LogQuote(text));
            return;
        }
        _savedValue.value = *stored;
    }

    virtual void LoadPreferences() {
        if (type != TavikVarType::SmartSaved) return;
        FetchSavedValue();
        // Assigned even when nothing was stored; after Load the saved record then still holds the
        // default.
        _runtimeValue = _savedValue.value;
        if (debug) LogInfo("Loading " + LogText(_runtimeValue) + " for " + name);
    }

    // Copies the record already in memory and does not read the store, so FetchSavedValue has to
    // run first for the current stored value.
    virtual void SetDefaultToPreferences() { _defaultValue = _savedValue.value; }
    // Removes only the stored entry; the saved and runtime values in memory stay.
    virtual void Delete() { engine::PlayerPrefs::DeleteKey(PreferenceKey()); }

    const std::vector<Callback>& Callbacks() const { return _callbacks; }
    const std::vector<TypedCallback>& TypedCallbacks() const { return _callbacksT; }

    void OnAssetEnabled() override { OnEnabled(); }

protected:
    void OnValueChanged() override {
        if (debug) LogInfo("Changed " + name + " to " + LogText(_runtimeValue));
        // Callbacks run before saving, and Save reads the runtime value again, so a value written
        // by a callback is the one stored. Such a write re-enters this method, and since equal
        // values notify too, a callback that writes unconditionally never ends.
        Dispatch();
        if (type != TavikVarType::Smart) Save();
    }

    // Gives the kind's zero value, not the authored default that ResetRuntimeToDefault uses.
    void ResetRuntime() override { _runtimeValue = Traits::Zero(); }

    void CleanCallbacks() override {
        // A dead callback's listener entry is its absent target, so all go in one pass each.
        std::erase_if(_callbacks, [](const Callback& callback) { return callback.IsDead(); });
        std::erase_if(_callbacksT, [](const TypedCallback& callback) { return callback.IsDead(); });
        std::erase_if(_listeners, [](const CallbackTarget& target) { return target.IsAbsent(); });
    }

    void ClearCallbacks() override {
        _callbacks.clear();
        _callbacksT.clear();
        _listeners.clear();
        _manualListeners.clear();
        CleanCallbacks();
    }

    virtual void SetRemoteVariable(const std::string& json) {
        // Replaces the candidates only when the whole record is readable, and leaves the current
        // value alone.
        if (auto values = ReadCandidates(json)) remoteValues = std::move(*values);
    }

    virtual void RemoveTarget(const Callback& callback) { RemoveTargetOf(callback.Target(), callback.IsStatic()); }
    virtual void RemoveTarget(const TypedCallback& callback) { RemoveTargetOf(callback.Target(), callback.IsStatic()); }

    // Keeps the stored candidate while the configuration still lists it, else draws uniformly.
    virtual void LoadRemoteVar() {
        LoadRemoteCandidates([this](const T& stored) { _runtimeValue = stored; },
                             [this](const T& drawn) {
                                 _runtimeValue = drawn;
                                 if (debug) LogInfo("Choosing " + LogText(drawn) + " for " + name);
                                 // Storing the draw makes it last: the next load finds the key and
                                 // keeps this candidate while it is listed.
                                 Save();
                             });
        // Also reached when no candidate could be read, in which case the value recorded is the
        // one the variable already had.
        RecordRemoteChoice(name, Traits::InvariantText(value()));
    }

    // The value as the debug lines show it.
    virtual std::string LogText(const T& shown) const { return Traits::Text(shown); }

    virtual void OnEnabled() {
        SubscribeLoadToRemoteUpdate();
        // In the editor, enabling only subscribes and the values stay as they are; elsewhere they
        // are loaded at once.
        if (!engine::Application::isEditor()) Load();
    }

    // The remote steps shared with variables that copy their values: `keep` takes the stored
    // value, `draw` a candidate drawn when nothing (valid) is stored.
    template <class Keep, class Draw>
    void LoadRemoteCandidates(Keep keep, Draw draw) {
        std::optional<std::string> record = FindRemoteRecord(name);
        if (!record) {
            LogError("Remote values not found for " + name);
            return;
        }
        std::optional<std::vector<T>> candidates = ReadCandidates(*record);
        if (!candidates) return;
        remoteValues = std::move(*candidates);
        if (engine::PlayerPrefs::HasKey(PreferenceKey())) {
            FetchSavedValue();
            // Applied before the check against the list. This sends no notification, so listeners
            // never hear of a value that is about to be replaced.
            keep(_savedValue.value);
            if (debug) LogInfo("Loading " + LogText(_savedValue.value) + " for " + name);
            const T& current = _savedValue.value;
            bool listed = std::any_of(remoteValues.begin(), remoteValues.end(),
                                      [&](const T& candidate) { return Traits::Same(candidate, current); });
            if (!listed) {
                if (debug) LogInfo("Resetting " + name);
                // The key must go before the second call, which then takes the drawing branch;
                // with the key still there it would find the same unlisted value and recurse
                // without end. With 7 stored and 1, 2, 3 listed, 7 is deleted and one of the three
                // is drawn.
                Delete();
                LoadRemoteVar();
            }
        } else if (!remoteValues.empty()) {
            // The upper bound has to be exclusive, since the result indexes the list directly. The
            // draw is by position, so a repeated candidate weighs more: among 1, 1, 2 the value 1
            // comes up two times in three.
            int index = engine::Random::Range(0, static_cast<int>(remoteValues.size()));
            draw(remoteValues[static_cast<size_t>(index)]);
        } else {
            LogError("No values for " + name);
        }
    }

    // The `values` array of a candidate record; unreadable text is logged and gives nothing.
    std::optional<std::vector<T>> ReadCandidates(const std::string& json) {
        if (std::optional<std::vector<std::string>> elements = ValueJson::ArrayMember(json, "values")) {
            std::vector<T> values;
            bool valid = true;
            for (const std::string& element : *elements) {
                auto candidate = Traits::FromJson(element);
                if (!candidate) {
                    // One bad element rejects the whole list, so an int variable gets nothing from
                    // [1,"x",3] and never a shortened choice. An empty array is valid and gives an
                    // empty list.
                    valid = false;
                    break;
                }
                values.push_back(*candidate);
            }
            if (valid) return values;
        }
        LogError("Remote values of " + name + " are not readable and were ignored: " + LogQuote(json));
        return std::nullopt;
    }

    T _defaultValue = Traits::Zero();
    T _runtimeValue = Traits::Zero();
    SavedTavikVar _savedValue;

private:
    // Lets TavikUtilities::IsInstanceOfGenericType recognise this specialisation.
    static void KnowSpecialisation() {
        // A function-local static runs its initialiser once per value type, so constructing many
        // variables of one type registers it a single time.
        static const bool known = [] {
            TavikUtilities::GenericType::Of<TavikVar>().template Register<TavikVar<T>>();
            return true;
        }();
        (void)known;
    }

    const T* Field(std::string_view fieldName) const {
        // These names are matched as text from callers, so renaming a member does not change the
        // name callers must pass.
        if (fieldName == "_defaultValue") return &_defaultValue;
        if (fieldName == "_runtimeValue") return &_runtimeValue;
        return nullptr;
    }

    template <class C>
    void Bind(std::vector<C>& list, const C& callback) {
        if (callback.IsEmpty()) return;
        // Duplicates are kept: a callback bound twice is called twice and has two target entries.
        list.push_back(callback);
        if (callback.HasTarget()) _listeners.push_back(callback.Target());
        PruneAsItGrows([this] { CleanCallbacks(); }, [this] { return _callbacks.size() + _callbacksT.size(); });
    }

    template <class C>
    void Unbind(std::vector<C>& list, const C& callback) {
        if (callback.IsEmpty()) return;
        auto it = std::find(list.begin(), list.end(), callback);
        if (it == list.end()) return;
        // Takes out only the first equal entry, then one matching target, so a callback bound
        // twice must be unbound twice.
        list.erase(it);
        RemoveTarget(callback);
    }

    void RemoveTargetOf(const CallbackTarget& target, bool isStatic) {
        // Static callbacks are skipped, so removing one cannot take out a target entry that
        // belongs to another callback.
        if (isStatic) return;
        auto it = std::find(_listeners.begin(), _listeners.end(), target);
        if (it != _listeners.end()) _listeners.erase(it);
    }

    // One entry per bound callback that has a target, so an object with several callbacks appears
    // several times.
    std::vector<CallbackTarget> _listeners;
    std::vector<Callback> _callbacks;
    std::vector<TypedCallback> _callbacksT;
};

}  // namespace game
