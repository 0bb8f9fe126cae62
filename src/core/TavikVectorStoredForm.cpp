/*
 * Turns a list of floats into one text joined by semicolons and back, using the current culture
 * both ways.
 */
#include "core/TavikVectorStoredForm.h"

#include "core/TavikAsset.h"
#include "core/TavikPreferences.h"

#include "engine/core/Log.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

namespace game {

std::string WriteVectorText(std::initializer_list<float> components) {
    std::string text;
    bool first = true;
    for (float component : components) {
        if (!first) text += ";";
        first = false;
        text += engine::FormatNumber(component, {}, engine::CultureInfo::Current());
    }
    return text;
}

std::optional<std::vector<float>> ReadVectorText(const std::string& text, size_t count, const TavikAsset& asset) {
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    for (;;) {
        size_t separator = rest.find(';');
        // With no separator left, substr takes the whole remainder. Empty parts are kept, so
        // "1;;2" gives three and an empty text gives one.
        parts.push_back(rest.substr(0, separator));
        if (separator == std::string_view::npos) break;
        rest.remove_prefix(separator + 1);
    }
    // A wrong count rejects the whole text: "1;2" read with count 3 returns nothing.
    if (parts.size() != count) {
        engine::Log::Warning("Stored value " + asset.PreferenceKey() + " does not have " + std::to_string(count) +
                                 " parts and was ignored: " + LogQuote(text),
                             &asset);
        return std::nullopt;
    }
    std::vector<float> components;
    for (std::string_view part : parts) {
        float component = 0;
        if (!engine::TryParseFloat(part, engine::CultureInfo::Current(), component)) {
            engine::Log::Warning("Stored value " + asset.PreferenceKey() + " has an unreadable part, read as 0: " + LogQuote(text),
                                 &asset);
            // An unreadable part costs only itself, so the result still has `count` entries and
            // callers may index them directly.
            component = 0;
        }
        components.push_back(component);
    }
    return components;
}

}  // namespace game
