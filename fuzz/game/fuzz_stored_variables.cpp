// The stored forms of every variable kind (what the preference store holds for it, as text,
// int and float) and the texts a tweak preset writes into a variable's value fields.
#include "VariableFuzzWorld.h"

#include "core/TweakProfile.h"

#include "engine/core/Asset.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = game::fuzzing::VariableFuzzWorld::Get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    int number = 0;
    float real = 0;
    std::memcpy(&number, data, std::min(size, sizeof number));
    std::memcpy(&real, data, std::min(size, sizeof real));

    for (game::TavikAsset* variable : world.variables()) {
        const std::string key = variable->PreferenceKey();
        for (int form = 0; form < 3; ++form) {
            if (form == 0) engine::PlayerPrefs::SetString(key, text);
            if (form == 1) engine::PlayerPrefs::SetInt(key, number);
            if (form == 2) engine::PlayerPrefs::SetFloat(key, real);
            variable->type = game::TavikAsset::TavikVarType::SmartSaved;
            variable->Load();
        }
        for (const char* field : {game::TweakProfile::DefaultValueField, game::TweakProfile::RuntimeValueField}) {
            if (variable->SetFieldFromEntryText(field, text)) (void)variable->GetFieldEntryText(field);
        }
        if (variable->IsEnumValue()) (void)variable->SetEnumByName(text);
        engine::PlayerPrefs::DeleteKey(key);
    }
    // The same text as a pasted preset, applied to whichever variables it names.
    static game::TweakProfile* preset = engine::AssetRegistry::Add(std::make_unique<game::TweakProfile>("Preset"));
    engine::Clipboard::Set(text);
    preset->Paste();
    preset->Load();
    engine::PlayerPrefs::CommitFrame();
    world.EndInput();
    return 0;
}
