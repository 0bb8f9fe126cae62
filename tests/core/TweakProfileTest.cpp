/*
 * Checks how a tweak preset captures variables as text entries and writes them back. Creating a
 * profile fills its entries from the shared list of tweakable variables; the tests then edit the
 * entry texts and apply them through Load, Init, Enable, the clipboard or the game manager.
 * Conversion happens on applying, so a bad text shows up there and not when it is stored.
 */
#include "FlowTestWorld.h"

#include "core/BaseGameManager.h"
#include "core/TavikFloat.h"
#include "core/TweakProfile.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/JsonCodec.h"
#include "engine/platform/PlayerPrefs.h"

namespace game::testing {
namespace {

using Entry = TweakProfile::TweakData;

class TweakProfileTest : public FlowTestWorld {
protected:
    // The list must be set before the profile is created, because creation reads it to build the
    // entries.
    TweakProfile* MakeProfile(std::vector<engine::Ref<TavikAsset>> tweakable) {
        data->tweakTavikVar = std::move(tweakable);
        return engine::AssetRegistry::Create<TweakProfile>("Preset");
    }
    // Returns a pointer into the profile's own vector, or null when no entry has the name. A
    // rebuild or paste may invalidate it.
    static const Entry* Find(const TweakProfile* profile, const std::string& name) {
        for (const Entry& entry : profile->_data)
            if (entry.name == name) return &entry;
        return nullptr;
    }
};

// A float is stored as plain text, a vector as JSON with its component names, and an enumeration
// by the name of its value. Variables without a usable text still get an entry, but with no value.
TEST_F(TweakProfileTest, EntriesHoldTheValuesInTheirTextForms) {
    auto half = Var<TavikFloat>("Half", 0.5f);
    auto point = Var<TavikVector2>("Point", engine::Vector2(1, 2));
    auto empty = Var<TavikString>("Empty", std::string());
    TweakProfile* profile =
        MakeProfile({engine::Ref<TavikAsset>(half.Get()), engine::Ref<TavikAsset>(point.Get()),
                     engine::Ref<TavikAsset>(empty.Get()), engine::Ref<TavikAsset>(data->gameState.Get()),
                     engine::Ref<TavikAsset>(data->onLevelEnd.Get())});
    EXPECT_EQ(Find(profile, "Half")->value, "0.5");
    auto json = engine::Json::Parse(*Find(profile, "Point")->value);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json.value)["x"], 1.0);
    EXPECT_EQ((*json.value)["y"], 2.0);
    const Entry* state = Find(profile, "gameState");
    EXPECT_EQ(state->value, "Menu");
    EXPECT_TRUE(state->isTavikEnum);
    EXPECT_FALSE(Find(profile, "Empty")->value) << "an empty text is inert";
    EXPECT_FALSE(Find(profile, "onLevelEnd")->value) << "an event has no value field";
    // Sorted by name, case aside.
    std::vector<std::string> names;
    for (const Entry& entry : profile->_data) names.push_back(entry.name);
    // Plain byte order would put gameState after Point, because capitals sort before small
    // letters.
    EXPECT_EQ(names, (std::vector<std::string>{"Empty", "gameState", "Half", "onLevelEnd", "Point"}));

    // The change happens before the listener is bound, so the two notifications counted below both
    // come from Load.
    data->gameState->set_value(GameState::Playing);
    int notified = 0;
    data->gameState->BindListener(TavikAction::Static([&] { ++notified; }));
    profile->Load();
    EXPECT_EQ(data->gameState->value(), GameState::Menu);
    EXPECT_EQ(notified, 2) << "an enumeration entry notifies through SetValue and again after";
}

// Applying replaces the current value but not the default: Lives reads 8 while its default stays
// 3. The saved variable is also written to the preferences, under its name prefixed with TavikVar.
TEST_F(TweakProfileTest, ApplyingWhilePlayingWritesNotifiesAndStores) {
    auto lives = Var<TavikInt>("Lives", 3, Type::SmartSaved);
    auto remote = Var<TavikInt>("Remote", 1, Type::SmartRemote);
    TweakProfile* profile = MakeProfile({engine::Ref<TavikAsset>(lives.Get()), engine::Ref<TavikAsset>(remote.Get())});
    for (Entry& entry : profile->_data) entry.value = "8";
    int notified = 0;
    lives->BindListener(TavikAction::Static([&] { ++notified; }));
    profile->Init();
    EXPECT_EQ(lives->value(), 8);
    EXPECT_EQ(lives->defaultValue(), 3);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TavikVarLives"), 8);
    EXPECT_EQ(remote->value(), 1) << "Init leaves remote values alone";
    // Enable reaches the remote variable that Init passed over, and makes this profile the active
    // one.
    profile->Enable();
    EXPECT_EQ(remote->value(), 8);
    EXPECT_EQ(data->tweakProfile.Get(), profile);
}

// A text that cannot be converted leaves the variable as it was and logs a warning naming both the
// text and the variable.
TEST_F(TweakProfileTest, AnEntryThatDoesNotConvertIsSkipped) {
    auto lives = Var<TavikInt>("Lives", 3);
    TweakProfile* profile = MakeProfile({engine::Ref<TavikAsset>(lives.Get())});
    profile->_data[0].value = "many";
    profile->Load();
    EXPECT_EQ(lives->value(), 3);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "TweakProfile - \"many\" is not a value of Lives"));
}

// The list still has a slot for the removed asset, so the rebuild must recognise a dead reference.
// A is appended last but comes first, as the rebuild sorts again.
TEST_F(TweakProfileTest, ARebuildAddsNewVariablesAndDropsDeletedOnes) {
    auto b = Var<TavikInt>("B", 1);
    auto gone = Var<TavikInt>("Gone", 1);
    TweakProfile* profile = MakeProfile({engine::Ref<TavikAsset>(b.Get()), engine::Ref<TavikAsset>(gone.Get())});
    auto a = Var<TavikInt>("A", 2);
    data->tweakTavikVar.push_back(engine::Ref<TavikAsset>(a.Get()));
    engine::AssetRegistry::Remove(gone.Get());
    profile->GetTavikVariables();
    ASSERT_EQ(profile->_data.size(), 2u);
    EXPECT_EQ(profile->_data[0].name, "A");
    EXPECT_EQ(profile->_data[1].name, "B");
}

TEST_F(TweakProfileTest, TheClipboardFormPastesBack) {
    auto lives = Var<TavikInt>("Lives", 3);
    TweakProfile* profile = MakeProfile({engine::Ref<TavikAsset>(lives.Get())});
    profile->_data[0].value = "5";
    engine::Clipboard::Set(profile->ToClipboardText());
    TweakProfile* copy = engine::AssetRegistry::Create<TweakProfile>("Copy");
    // Creation has already filled the copy from the tweakable list; clearing it proves that the
    // entry comes from the paste and finds its variable again.
    copy->_data.clear();
    copy->Paste();
    ASSERT_EQ(copy->_data.size(), 1u);
    EXPECT_EQ(copy->_data[0].tavikVar.Get(), lives.Get());
    copy->Load();
    EXPECT_EQ(lives->value(), 5);

    // Text that is not a preset must leave the existing entries in place instead of emptying them.
    engine::Clipboard::Set("not a preset");
    copy->Paste();
    EXPECT_EQ(copy->_data.size(), 1u);
}

TEST_F(TweakProfileTest, TheGameManagerAppliesTheActivePresetAtCreation) {
    auto lives = Var<TavikInt>("Lives", 3);
    TweakProfile* profile = MakeProfile({engine::Ref<TavikAsset>(lives.Get())});
    profile->_data[0].value = "6";
    data->tweakProfile = engine::Ref<TweakProfile>(profile);
    // Adding the component is enough: the preset is applied during creation, before any frame
    // runs.
    engine::GameObject::Create("GameManager")->AddComponent<BaseGameManager>();
    EXPECT_EQ(lives->value(), 6);
}

}  // namespace
}  // namespace game::testing
