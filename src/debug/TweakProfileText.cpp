/*
 * Converts a tweak preset to JSON text and back. Write stores each variable as an object with its
 * name, and Read looks that name up among the variables it is given, because pointers mean nothing
 * in a later run. Read builds both lists aside and hands them to the profile only after the whole
 * text has been accepted.
 */
#include "debug/TweakProfileText.h"

#include "core/TavikAsset.h"
#include "core/TweakProfile.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonCodec.h"

#include <optional>

namespace game::TweakProfileText {
namespace {

// A reference whose asset is gone is stored as null, which RefFromJson reads back as an empty
// reference.
nlohmann::json RefJson(const engine::Ref<TavikAsset>& variable) {
    const TavikAsset* asset = variable.Get();
    return asset ? nlohmann::json{{"name", asset->name}} : nlohmann::json(nullptr);
}

// None for a value that is not a reference; an empty reference when no variable bears the name.
std::optional<engine::Ref<TavikAsset>> RefFromJson(const nlohmann::json& j,
                                                    const std::vector<engine::Ref<TavikAsset>>& variables) {
    if (j.is_null()) return engine::Ref<TavikAsset>();
    // The contains test has to come first, because operator[] on a const JSON object requires the
    // key to exist.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return std::nullopt;
    const std::string name = j["name"].get<std::string>();
    // The first variable with the name wins, so names should be unique among the variables passed
    // in.
    for (const engine::Ref<TavikAsset>& variable : variables)
        if (const TavikAsset* asset = variable.Get(); asset && asset->name == name) return variable;
    return engine::Ref<TavikAsset>();
}

}  // namespace

std::string Write(const TweakProfile& profile) {
    nlohmann::json entries = nlohmann::json::array();
    for (const TweakProfile::TweakData& entry : profile._data)
        entries.push_back({{"name", entry.name},
                           {"value", entry.value ? nlohmann::json(*entry.value) : nlohmann::json(nullptr)},
                           {"tavikVar", RefJson(entry.tavikVar)},
                           {"isTavikEnum", entry.isTavikEnum}});
    nlohmann::json list = nlohmann::json::array();
    for (const engine::Ref<TavikAsset>& variable : profile._tweakTavikVar) list.push_back(RefJson(variable));
    return engine::Json::Write(nlohmann::json{{"_data", entries}, {"_tweakTavikVar", list}});
}

bool Read(TweakProfile& profile, const std::string& text, const std::vector<engine::Ref<TavikAsset>>& variables) {
    // Logs the reason and returns false, so each check can leave Read in one statement while the
    // profile is still untouched.
    auto fail = [&](const std::string& why) {
        engine::Log::Warning("DebugPopulate - The stored tweak preset is not readable (" + why + "); it is ignored",
                             &profile);
        return false;
    };
    auto parsed = engine::Json::Parse(text);
    if (!parsed) return fail(parsed.error);
    const nlohmann::json& root = *parsed.value;
    if (!root.is_object()) return fail("not an object");
    // Starting from the current lists means a missing key keeps that list, while a present but
    // empty array clears it.
    std::vector<TweakProfile::TweakData> entries = profile._data;
    std::vector<engine::Ref<TavikAsset>> list = profile._tweakTavikVar;
    if (root.contains("_data")) {
        if (!root["_data"].is_array()) return fail("\"_data\" is not a list");
        entries.clear();
        for (const nlohmann::json& item : root["_data"]) {
            if (!item.is_object()) return fail("an entry is not an object");
            // Keys missing from an item leave the defaults of TweakData in place. A null "value"
            // counts as missing, matching what Write emits for an entry without a value.
            TweakProfile::TweakData entry;
            if (item.contains("name")) {
                if (!item["name"].is_string()) return fail("an entry's name is not a text");
                entry.name = item["name"].get<std::string>();
            }
            if (item.contains("value") && !item["value"].is_null()) {
                if (!item["value"].is_string()) return fail("an entry's value is not a text");
                entry.value = item["value"].get<std::string>();
            }
            if (item.contains("isTavikEnum")) {
                if (!item["isTavikEnum"].is_boolean()) return fail("an entry's enumeration flag is not a bool");
                entry.isTavikEnum = item["isTavikEnum"].get<bool>();
            }
            if (item.contains("tavikVar")) {
                auto variable = RefFromJson(item["tavikVar"], variables);
                // Tests the optional, not the reference inside it: {"name": "Gone"} with no such
                // variable passes with an empty reference, while the number 5 is refused.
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
            auto variable = RefFromJson(item, variables);
            if (!variable) return fail("a listed variable is not a reference");
            list.push_back(*variable);
        }
    }
    // No check follows this point, so the two lists are replaced together or not at all.
    profile._data = std::move(entries);
    profile._tweakTavikVar = std::move(list);
    return true;
}

}  // namespace game::TweakProfileText
