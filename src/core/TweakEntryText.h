#pragma once

#include "core/TavikValueTraits.h"

#include "engine/text/CultureInfo.h"
#include "engine/text/NumberParse.h"

#include <optional>
#include <string>

namespace game {

// The text form a tweak preset keeps for a value: bools, numbers and texts as their own text in
// the current culture, enumerators by name, everything else as the JSON writer's object form.
template <class T>
struct TweakEntryText {
    using Traits = TavikValueTraits<T>;

    // An empty text or reference holds no value: its entry is inert.
    static bool HoldsValue(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return !value.empty();
        } else if constexpr (std::is_same_v<T, SceneReference>) {
            return !value.ScenePath().empty();
        } else if constexpr (requires { value.IsAlive(); }) {
            return value.IsAlive();
        } else if constexpr (requires { value.use_count(); }) {
            return value != nullptr;
        } else {
            return true;
        }
    }

    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string> || TavikEnum<T>) {
            return Traits::Text(value);
        } else if constexpr (std::is_same_v<T, engine::LayerMask>) {
            return ValueJson::Object({{"value", ValueJson::Encode(value.value)}});
        } else {
            return Traits::ToJson(value);
        }
    }

    // None when the text does not convert to the type.
    static std::optional<T> FromText(const std::string& text) {
        const engine::CultureInfo& culture = engine::CultureInfo::Current();
        if constexpr (std::is_same_v<T, bool>) {
            if (EqualsIgnoreCase(text, "true")) return true;
            if (EqualsIgnoreCase(text, "false")) return false;
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            int32_t parsed = 0;
            return engine::TryParseInt(text, culture, parsed) ? std::optional<T>(parsed) : std::nullopt;
        } else if constexpr (std::is_same_v<T, float>) {
            float parsed = 0;
            return engine::TryParseFloat(text, culture, parsed) ? std::optional<T>(parsed) : std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (TavikEnum<T>) {
            return ParseEnumName<T>(text);
        } else {
            if constexpr (std::is_same_v<T, engine::LayerMask>) {
                std::optional<std::string> element = ValueJson::Member(text, "value");
                if (!element) return std::nullopt;
                return Traits::FromJson(*element);
            } else {
                return Traits::FromJson(text);
            }
        }
    }

private:
    static bool EqualsIgnoreCase(const std::string& text, std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < text.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    }
};

}  // namespace game
