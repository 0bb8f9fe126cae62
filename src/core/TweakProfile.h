#pragma once

#include "core/TavikAsset.h"

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class BaseGameData;

// A tweak preset: one value, as text, per tweakable variable of the game data, written back
// into the variables on demand.
class TweakProfile : public engine::Asset {
public:
    static constexpr const char* DefaultValueField = "_defaultValue";
    static constexpr const char* RuntimeValueField = "_runtimeValue";

    // One variable's entry. Inert (neither read nor applied) without a variable, for a variable
    // without value fields (an event), or without a value.
    class TweakData {
    public:
        TweakData() = default;
        explicit TweakData(TavikAsset* variable);

        std::string name;
        std::optional<std::string> value;
        engine::Ref<TavikAsset> tavikVar;
        bool isTavikEnum = false;

        // Writes the entry into its variable; while playing the variable then notifies and saves.
        void Load();
        // Takes the variable's current field value.
        void Reset();
        // Takes a value given as entry text, when present.
        void Save(const std::optional<std::string>& entryText);
        // The variable's current field value as entry text; none without variable or field value.
        std::optional<std::string> GetTavikVarValue() const;

    private:
        static TavikAsset* ValueVariable(const engine::Ref<TavikAsset>& variable);
    };

    using engine::Asset::Asset;
    ~TweakProfile() override = default;

    // Sorted by name after each rebuild.
    std::vector<TweakData> _data;
    // The game data's tweakable list as copied at the last rebuild.
    std::vector<engine::Ref<TavikAsset>> _tweakTavikVar;
    // Not stored: found again whenever the preset is enabled.
    engine::Ref<BaseGameData> gameData;

    void OnAssetEnabled() override;

    // Adds entries for new tweakable variables, drops entries without variable, sorts by name.
    // Does nothing without game data.
    virtual void GetTavikVariables();
    // Applies every entry but those of remote variables.
    virtual void Init();
    // Applies every entry.
    virtual void Load();
    virtual void Reset();
    virtual void Enable();
    virtual void Disable();
    // Overwrites the entries and the copied list from the clipboard's text, when it holds any.
    // Text that is not a preset is logged and changes nothing.
    virtual void Paste();
    // The clipboard form: {"_data": [{"name", "value", "tavikVar", "isTavikEnum"}], "_tweakTavikVar": [...]},
    // assets by their handle (meaningful within one run).
    std::string ToClipboardText() const;

    // The field entries read and write: the runtime value while playing, else the default.
    static const char* CurrentField();

private:
    static void Notify(TavikAsset& variable) { variable.OnValueChanged(); }
    void Apply(bool includeRemote);
};

}  // namespace game
