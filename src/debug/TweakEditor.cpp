/*
 * Keeps marked members and variable assets equal in both directions. Init builds one WatchedClass
 * record per type with marked members and one variable per member of a supported type, then the
 * application's update event drives Update. Update periodically searches for live objects again
 * and copies the first live object's members into the variables. In the other direction, a
 * variable's OnStringValueChanged runs the two-argument Refresh, which writes that variable into
 * the live objects found by the last search. A record's init flag holds back both directions until
 * its variables have been filled from a live object. OnApplicationQuit unlists and destroys the
 * variables.
 */
#include "debug/TweakEditor.h"

#include "core/BaseGameData.h"
#include "core/TavikBool.h"
#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"
#include "debug/DebugPopulate.h"
#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Lifetime.h"

#include <algorithm>
#include <memory>

namespace game {

std::vector<TweakEditor::WatchedClass> TweakEditor::WatchedClasses;
// Both counters start at their full rate, so the first unforced call acts at once instead of
// waiting a whole period.
int TweakEditor::_findObjectsTick = TweakEditor::FindObjectsTickRate;
int TweakEditor::_refreshTick = TweakEditor::RefreshTickRate;

namespace {

std::vector<engine::Ref<engine::Object>> LiveObjects(const DebugType& type) {
    std::vector<engine::Ref<engine::Object>> objects;
    // A type without a liveObjects function yields an empty list and is then handled like a class
    // with no instance.
    if (type.liveObjects)
        for (engine::Object* object : type.liveObjects()) objects.emplace_back(object);
    return objects;
}

// Skips references whose object is gone, so the result can change between two searches even though
// the component list does not. Callers must handle null.
engine::Object* FirstLive(const TweakEditor::WatchedClass& record) {
    for (const auto& component : record.components)
        if (engine::Object* object = component.Get()) return object;
    return nullptr;
}

// The registry takes over ownership through the moved unique_ptr; callers keep only the returned
// plain pointer or wrap it in a Ref.
template <class A>
TavikAsset* MakeVariable(const std::string& name) {
    auto asset = std::make_unique<A>(name);
    asset->type = TavikAsset::TavikVarType::Smart;
    return engine::AssetRegistry::Add(std::move(asset));
}

// Points into the BaseGameData instance and is null while there is none, so it is fetched again
// where needed rather than stored.
std::vector<engine::Ref<TavikAsset>>* TweakList() {
    BaseGameData* data = BaseGameData::Instance();
    return data ? &data->tweakTavikVar : nullptr;
}

bool Listed(const std::vector<engine::Ref<TavikAsset>>& list, const TavikAsset* variable) {
    return std::any_of(list.begin(), list.end(), [variable](const auto& entry) { return entry.Get() == variable; });
}

void Unlist(std::vector<engine::Ref<TavikAsset>>& list, const TavikAsset* variable) {
    std::erase_if(list, [variable](const auto& entry) { return entry.Get() == variable; });
}

}  // namespace

// Each call adds two more subscriptions, while the records are rebuilt from nothing. Records keep
// the addresses of the DebugType and DebugMember entries, so those must stay in place as long as
// the records are used.
void TweakEditor::Init() {
    if (!engine::Application::isDebugBuild() && !engine::Application::isEditor()) return;
    TavikUtilities::OnApplicationUpdate().Subscribe([] { Update(); });
    TavikUtilities::OnApplicationQuit().Subscribe([] { OnApplicationQuit(); });
    WatchedClasses.clear();
    for (const DebugType& type : DebugTypes::All()) {
        for (const std::vector<DebugMember>* members : {&type.fields, &type.properties}) {
            for (const DebugMember& member : *members) {
                if (!member.tweak) continue;
                auto found = std::find_if(WatchedClasses.begin(), WatchedClasses.end(),
                                          [&type](const WatchedClass& record) { return record.type == &type; });
                if (found == WatchedClasses.end()) {
                    WatchedClasses.push_back(WatchedClass{&type, {}, {}, false});
                    // push_back may reallocate and invalidate found, so the iterator is taken
                    // again from the new last element.
                    found = WatchedClasses.end() - 1;
                }
                // Must come before CreateTavikAsset, which reads the variable's starting value
                // from the first of these components.
                found->components = LiveObjects(type);
                TavikAsset* variable = CreateTavikAsset(*found, member);
                // A member of an unsupported type still gets an attribute, with an empty variable
                // reference; the loops over attributes skip it.
                found->attributes.push_back(Attribute{&member, *member.tweak, engine::Ref<TavikAsset>(variable)});
            }
        }
    }
    FindObjects(true);
}

// Returns null for a value type outside the six handled here. The name joins type and member, so
// member "speed" of type "Player" gives "Player: speed"; stored presets find variables again by
// this name.
TavikAsset* TweakEditor::CreateTavikAsset(WatchedClass& record, const DebugMember& member) {
    const std::string name = record.type->fullName + ": " + member.name;
    TavikAsset* variable = nullptr;
    if (member.valueType == typeid(bool)) variable = MakeVariable<TavikBool>(name);
    else if (member.valueType == typeid(float)) variable = MakeVariable<TavikFloat>(name);
    else if (member.valueType == typeid(int)) variable = MakeVariable<TavikInt>(name);
    else if (member.valueType == typeid(std::string)) variable = MakeVariable<TavikString>(name);
    else if (member.valueType == typeid(engine::Vector2)) variable = MakeVariable<TavikVector2>(name);
    else if (member.valueType == typeid(engine::Vector3)) variable = MakeVariable<TavikVector3>(name);
    if (!variable) return nullptr;
    // Only the variable that changed is written back: writing the whole class would put the
    // other variables' older values over members that changed since the last copy. The record
    // moves while classes are appended, so the callback finds it again by its type.
    const DebugType* type = record.type;
    const engine::Ref<TavikAsset> changed(variable);
    variable->OnStringValueChanged.Subscribe([type, changed](const std::string&) {
        for (WatchedClass& entry : WatchedClasses)
            if (entry.type == type) Refresh(&entry, changed.Get());
    });
    // The record's init flag is still false for a new record, so a change event raised here writes
    // nothing back into the objects.
    if (engine::Object* first = FirstLive(record)) SetValue(variable, GetValue(first, member));
    return variable;
}

// After a search resets the counter to 0, unforced calls 1 to 199 return early and call 200
// searches again. A forced call searches at once and also restarts that count.
void TweakEditor::FindObjects(bool forced) {
    if (++_findObjectsTick < FindObjectsTickRate && !forced) return;
    _findObjectsTick = 0;
    for (WatchedClass& record : WatchedClasses) {
        record.components = LiveObjects(*record.type);
        engine::Object* first = FirstLive(record);
        // Runs once per record, at the first search that finds a live object. The flag is set only
        // after all variables are filled; set earlier, a change event from SetValue could write
        // into the objects during the filling.
        if (!record.init && first) {
            for (const Attribute& attribute : record.attributes)
                if (TavikAsset* variable = attribute.variable.Get())
                    SetValue(variable, GetValue(first, *attribute.member));
            record.init = true;
        }
        std::vector<engine::Ref<TavikAsset>>* list = TweakList();
        if (!list) continue;
        for (const Attribute& attribute : record.attributes) {
            TavikAsset* variable = attribute.variable.Get();
            if (!variable) continue;
            // Listing follows the presence of a live object: the variables leave the list when the
            // last instance is gone and return with the next one. The Listed check prevents
            // duplicates across repeated searches.
            if (first) {
                if (!Listed(*list, variable)) list->emplace_back(variable);
            } else {
                Unlist(*list, variable);
            }
        }
    }
}

void TweakEditor::Update() {
    FindObjects(false);
    Refresh();
}

// Copies from object to variable. With a rate of 2 and the counter starting at 2, calls 1, 3, 5
// and so on do the work. Only the first live object is read, so differing values in other
// instances do not reach the variable.
void TweakEditor::Refresh() {
    if (++_refreshTick < RefreshTickRate) return;
    _refreshTick = 0;
    // By index: a write-back can run any listener, which may not append classes but may read them.
    for (size_t i = 0; i < WatchedClasses.size(); ++i) {
        if (!WatchedClasses[i].init) continue;
        engine::Object* first = FirstLive(WatchedClasses[i]);
        if (!first) continue;
        for (size_t j = 0; j < WatchedClasses[i].attributes.size(); ++j) {
            // A copy, so the attribute stays usable whatever listeners of SetValue do to the
            // record's list.
            const Attribute attribute = WatchedClasses[i].attributes[j];
            TavikAsset* variable = attribute.variable.Get();
            if (!variable) continue;
            const std::any value = GetValue(first, *attribute.member);
            // Text equal to what the variable already holds is not set again; the other value
            // types go to set_value on each pass.
            if (const auto* text = std::any_cast<std::string>(&value)) {
                const std::any held = GetValue(variable);
                if (const auto* heldText = std::any_cast<std::string>(&held); heldText && *heldText == *text) continue;
            }
            SetValue(variable, value);
            // A listener run by SetValue may have destroyed the object, so the first live one is
            // looked up again before the next member is read.
            if (!(first = FirstLive(WatchedClasses[i]))) break;
        }
    }
}

void TweakEditor::Refresh(WatchedClass* record) { Refresh(record, nullptr); }

// Copies from variable to objects, the opposite of the Refresh without arguments. A null `only`
// selects all of the record's variables.
void TweakEditor::Refresh(WatchedClass* record, const TavikAsset* only) {
    if (!record || !record->init) return;
    // Only live objects as last searched; the list is copied since a write may run listeners.
    const std::vector<engine::Ref<engine::Object>> components = record->components;
    const std::vector<Attribute> attributes = record->attributes;
    for (const auto& component : components) {
        for (const Attribute& attribute : attributes) {
            // Both references are resolved anew for each pair, because the previous set may have
            // destroyed the object or the variable.
            engine::Object* object = component.Get();
            TavikAsset* variable = attribute.variable.Get();
            if (!object || !variable || (only && variable != only)) continue;
            const std::any value = GetValue(variable);
            if (!value.has_value()) continue;
            if (attribute.member->CanWrite()) attribute.member->set(object, value);
        }
    }
}

// Each variable is taken out of the game data before it is destroyed, since Unlist matches by the
// live pointer and could no longer find it afterwards.
void TweakEditor::OnApplicationQuit() {
    BaseGameData* data = BaseGameData::Instance();
    for (WatchedClass& record : WatchedClasses) {
        for (const Attribute& attribute : record.attributes) {
            TavikAsset* variable = attribute.variable.Get();
            if (!variable) continue;
            if (data) {
                Unlist(data->tweakTavikVar, variable);
                // Walks backwards so that erasing a category moves only those already visited:
                // erasing index 2 shifts index 3 down, and the loop continues with 1. A category
                // left without entries is removed.
                for (size_t i = data->tweakCategories.size(); i-- > 0;) {
                    auto& entries = data->tweakCategories[i].tavikVar;
                    TavikExtensions::RemoveNulls(entries);
                    Unlist(entries, variable);
                    if (entries.empty()) data->tweakCategories.erase(data->tweakCategories.begin() + static_cast<long>(i));
                }
            }
            engine::DestroyImmediate(variable);
        }
    }
    if (data) TavikExtensions::RemoveNulls(data->tweakTavikVar);
}

std::any TweakEditor::GetValue(engine::Object* object, const DebugMember& member) {
    if (!member.get) return {};
    return member.get(object);
}

// The any holds exactly the type that value() returns, which is what the member's setter receives.
// An unhandled asset type or a null pointer gives an empty any, which Refresh skips.
std::any TweakEditor::GetValue(const TavikAsset* variable) {
    if (auto* b = dynamic_cast<const TavikBool*>(variable)) return b->value();
    if (auto* f = dynamic_cast<const TavikFloat*>(variable)) return f->value();
    if (auto* i = dynamic_cast<const TavikInt*>(variable)) return i->value();
    if (auto* s = dynamic_cast<const TavikString*>(variable)) return s->value();
    if (auto* v2 = dynamic_cast<const TavikVector2*>(variable)) return v2->value();
    if (auto* v3 = dynamic_cast<const TavikVector3*>(variable)) return v3->value();
    return {};
}

void TweakEditor::SetValue(TavikAsset* variable, const std::any& value) {
    auto set = [&value](auto* typed) {
        using Value = std::decay_t<decltype(typed->value())>;
        // any_cast needs the exact type and converts nothing: an any holding the int 3 leaves a
        // TavikFloat unchanged, and so does an empty any from a member without a getter.
        if (const Value* v = std::any_cast<Value>(&value)) typed->set_value(*v);
    };
    if (auto* b = dynamic_cast<TavikBool*>(variable)) return set(b);
    if (auto* f = dynamic_cast<TavikFloat*>(variable)) return set(f);
    if (auto* i = dynamic_cast<TavikInt*>(variable)) return set(i);
    if (auto* s = dynamic_cast<TavikString*>(variable)) return set(s);
    if (auto* v2 = dynamic_cast<TavikVector2*>(variable)) return set(v2);
    if (auto* v3 = dynamic_cast<TavikVector3*>(variable)) return set(v3);
}

// Refilling the counters makes the next Update both search and refresh, as at program start.
void TweakEditor::ResetForTests() {
    WatchedClasses.clear();
    _findObjectsTick = FindObjectsTickRate;
    _refreshTick = RefreshTickRate;
}

}  // namespace game
