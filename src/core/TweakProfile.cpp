/*
 * Keeps a preset's text entries in step with the game data's tweakable variables, and moves values
 * between the two. GetTavikVariables rebuilds the entry list, Reset reads the variables into the
 * entries, and Init, Load and Enable write entries back through Apply. CurrentField picks the
 * field by whether the application is playing, at the moment of each call. The preset also travels
 * as JSON, and Paste replaces the stored lists only after the whole text has been checked.
 */
#include "core/TweakProfile.h"

#include "core/BaseGameData.h"
#include "core/TavikEvent.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/JsonCodec.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

nlohmann::json RefJson(const engine::Ref<TavikAsset>& asset) {
    if (!asset) return nullptr;
    return nlohmann::json{{"index", asset.handle().index}, {"generation", asset.handle().generation}};
}

// Two levels of nothing: no result means the JSON is malformed, while an empty reference is a
// valid answer for null. Paste rejects the first and accepts the second.
std::optional<engine::Ref<TavikAsset>> RefFromJson(const nlohmann::json& j) {
    if (j.is_null()) return engine::Ref<TavikAsset>();
    if (!j.is_object() || !j.contains("index") || !j.contains("generation")) return std::nullopt;
    auto index = engine::Json::Decode<uint32_t>(j["index"]);
    auto generation = engine::Json::Decode<uint32_t>(j["generation"]);
    if (!index || !generation) return std::nullopt;
    // A handle that resolves to an object of another type fails the cast and gives an empty
    // reference, not an error.
    return engine::Ref<TavikAsset>(dynamic_cast<TavikAsset*>(engine::Object::Resolve({*index, *generation})));
}

// Case-insensitive first, as a culture's default order puts "apple" before "Banana".
bool NameBefore(const std::string& a, const std::string& b) {
    auto lower = [](std::string text) {
        // The cast to unsigned char is needed: std::tolower is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string la = lower(a), lb = lower(b);
    // Names that differ only in case fall back to the exact text, so "Apple" comes before "apple"
    // and the order stays definite.
    return la != lb ? la < lb : a < b;
}

}  // namespace

// ---------------------------------------------------------------- TweakData

TavikAsset* TweakProfile::TweakData::ValueVariable(const engine::Ref<TavikAsset>& variable) {
    TavikAsset* asset = variable.Get();
    // Events are assets too but have no value field, so they are treated like a missing variable.
    return asset && !dynamic_cast<TavikEvent*>(asset) ? asset : nullptr;
}

TweakProfile::TweakData::TweakData(TavikAsset* variable) {
    if (!variable) return;
    name = variable->name;
    tavikVar = engine::Ref<TavikAsset>(variable);
    std::optional<std::string> current = GetTavikVarValue();
    // The name and the reference are already set, so a variable without a readable value still
    // gets a listed entry, only an inert one.
    if (!current) return;
    isTavikEnum = variable->IsEnumValue();
    value = std::move(current);
}

std::optional<std::string> TweakProfile::TweakData::GetTavikVarValue() const {
    TavikAsset* variable = ValueVariable(tavikVar);
    return variable ? variable->GetFieldEntryText(CurrentField()) : std::nullopt;
}

void TweakProfile::TweakData::Load() {
    TavikAsset* variable = ValueVariable(tavikVar);
    // Empty text counts as no value, so a preset cannot set a text variable to empty.
    if (!variable || !value || value->empty()) return;
    if (isTavikEnum) {
        // A refused enumerator name ends the load here, before the notification.
        if (!variable->SetEnumByName(*value)) return;
    } else if (!variable->SetFieldFromEntryText(CurrentField(), *value)) {
        engine::Log::Warning("TweakProfile - \"" + *value + "\" is not a value of " + variable->name + "; entry skipped",
                             variable);
        return;
    }
    // The write above may have run subscribers that destroyed the variable.
    if (engine::Application::isPlaying())
        if (TavikAsset* still = ValueVariable(tavikVar)) Notify(*still);
}

void TweakProfile::TweakData::Reset() {
    // A failed read keeps the old value, so an entry does not lose its text when its variable is
    // gone.
    if (std::optional<std::string> current = GetTavikVarValue()) value = std::move(current);
}

void TweakProfile::TweakData::Save(const std::optional<std::string>& entryText) {
    if (entryText) value = entryText;
}

// ---------------------------------------------------------------- TweakProfile

const char* TweakProfile::CurrentField() {
    // A value captured while stopped comes from the default field; the same entry, if not an enum,
    // goes into the runtime field when loaded during play.
    return engine::Application::isPlaying() ? RuntimeValueField : DefaultValueField;
}

void TweakProfile::OnAssetEnabled() {
    gameData = engine::Ref<BaseGameData>(BaseGameData::Instance());
    GetTavikVariables();
}

void TweakProfile::GetTavikVariables() {
    BaseGameData* data = gameData.Get();
    if (!data) return;
    _tweakTavikVar = data->tweakTavikVar;
    // Runs backwards so that an erase moves only entries already checked: removing index 2 of 4
    // shifts index 3, which was visited before. The test compares before it decrements, so the
    // unsigned index ends cleanly at zero.
    for (size_t i = _data.size(); i-- > 0;)
        if (!_data[i].tavikVar) _data.erase(_data.begin() + static_cast<std::ptrdiff_t>(i));
    for (const engine::Ref<TavikAsset>& variable : _tweakTavikVar) {
        if (!variable) continue;
        // A variable already listed keeps its stored text; only a new one is captured at its
        // current value. The search covers entries added in this loop, so a variable listed twice
        // gets one entry.
        bool listed = std::any_of(_data.begin(), _data.end(),
                                  [&](const TweakData& entry) { return entry.tavikVar == variable; });
        if (!listed) _data.emplace_back(variable.Get());
    }
    std::stable_sort(_data.begin(), _data.end(),
                     [](const TweakData& a, const TweakData& b) { return NameBefore(a.name, b.name); });
}

void TweakProfile::Apply(bool includeRemote) {
    // Entries are copied: applying notifies subscribers, which may rebuild this preset.
    const std::vector<TweakData> entries = _data;
    // Each entry is copied again because Load is not const while the list is.
    for (TweakData entry : entries) {
        // Looked up at each turn, since subscribers of an earlier entry may have destroyed this
        // variable.
        TavikAsset* variable = entry.tavikVar.Get();
        if (!variable) continue;
        if (!includeRemote && variable->type == TavikAsset::TavikVarType::SmartRemote) continue;
        entry.Load();
    }
}

void TweakProfile::Init() { Apply(false); }

void TweakProfile::Load() { Apply(true); }

void TweakProfile::Reset() {
    for (TweakData& entry : _data) entry.Reset();
}

void TweakProfile::Enable() {
    if (!gameData) gameData = engine::Ref<BaseGameData>(BaseGameData::Instance());
    BaseGameData* data = gameData.Get();
    if (!data) return;
    // Registered before loading, so subscribers that run during the load already find this preset
    // as the active one. Outside play nothing is applied, and the default fields stay as they are.
    data->tweakProfile = engine::Ref<TweakProfile>(this);
    if (engine::Application::isPlaying()) Load();
}

// Only takes the preset out of the game data; values already applied stay in the variables.
void TweakProfile::Disable() {
    if (!gameData) gameData = engine::Ref<BaseGameData>(BaseGameData::Instance());
    if (BaseGameData* data = gameData.Get()) data->tweakProfile.Reset();
}

// A missing value is written as null, which keeps it distinct from an empty text; Paste reads null
// back as missing.
std::string TweakProfile::ToClipboardText() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const TweakData& entry : _data) {
        entries.push_back({{"name", entry.name},
                           {"value", entry.value ? nlohmann::json(*entry.value) : nlohmann::json(nullptr)},
                           {"tavikVar", RefJson(entry.tavikVar)},
                           {"isTavikEnum", entry.isTavikEnum}});
    }
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Ref<TavikAsset>& variable : _tweakTavikVar) list.push_back(RefJson(variable));
    return engine::Json::Write(nlohmann::json{{"_data", entries}, {"_tweakTavikVar", list}});
}

void TweakProfile::Paste() {
    const std::string text = engine::Clipboard::Get();
    // Also true for an empty clipboard, which is therefore ignored without a warning.
    if (std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return;
    auto fail = [&](const std::string& why) {
        engine::Log::Warning("TweakProfile - The clipboard does not hold a preset (" + why + ")", this);
    };
    auto parsed = engine::Json::Parse(text);
    if (!parsed) return fail(parsed.error);
    const nlohmann::json& root = *parsed.value;
    if (!root.is_object()) return fail("not an object");
    // Works on copies that start from the present lists: a key absent from the text leaves its
    // list as it was, and any failure returns before the members change.
    std::vector<TweakData> entries = _data;
    std::vector<engine::Ref<TavikAsset>> list = _tweakTavikVar;
    if (root.contains("_data")) {
        if (!root["_data"].is_array()) return fail("\"_data\" is not a list");
        entries.clear();
        for (const nlohmann::json& item : root["_data"]) {
            if (!item.is_object()) return fail("an entry is not an object");
            // A name, value or enum flag that is absent or of the wrong type keeps its default,
            // but a malformed reference rejects the whole text.
            TweakData entry;
            if (item.contains("name") && item["name"].is_string()) entry.name = item["name"].get<std::string>();
            if (item.contains("value") && item["value"].is_string()) entry.value = item["value"].get<std::string>();
            if (item.contains("isTavikEnum") && item["isTavikEnum"].is_boolean())
                entry.isTavikEnum = item["isTavikEnum"].get<bool>();
            if (item.contains("tavikVar")) {
                auto variable = RefFromJson(item["tavikVar"]);
                if (!variable) return fail("an entry's variable is not a reference");
                entry.tavikVar = *variable;
            }
            entries.push_back(std::move(entry));
        }
    }
    if (root.contains("_tweakTavikVar")) {
        if (!root["_tweakTavikVar"].is_array()) return fail("\"_tweakTavikVar\" is not a list");
        list.clear();
        for (const nlohmann::json& item : root["_tweakTavikVar"]) {
            auto variable = RefFromJson(item);
            if (!variable) return fail("a listed variable is not a reference");
            list.push_back(*variable);
        }
    }
    // Pasted entries keep the order of the text until GetTavikVariables next sorts them.
    _data = std::move(entries);
    _tweakTavikVar = std::move(list);
}

}  // namespace game
