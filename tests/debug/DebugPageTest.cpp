/*
 * Tests the page that builds a widget for each tweakable variable, groups the widgets by recorded
 * category, and manages tweak presets, watched values and font size. Variables and category
 * records are set up first, then the page is opened and builds from them; reopening updates what
 * is already there. Edits in the widgets reach the variables and feed a custom preset kept in the
 * preferences. Calling Start again simulates a new run on the same preferences, so pointers to
 * variables must be fetched anew afterwards.
 */
#include "DebugPageWorld.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::DebugPageWorld;

// Destruction completes later than its request, so children already marked for it are left out;
// otherwise a removed row would still be listed in the same frame.
std::vector<std::string> ChildNames(engine::Transform* parent) {
    std::vector<std::string> names;
    for (engine::Transform* child : parent->children())
        if (!child->gameObject()->IsDestroyRequested()) names.push_back(child->gameObject()->name);
    return names;
}

// The true argument includes inactive objects, which is needed because widgets in collapsed
// categories are switched off. The first text found is taken as the label.
std::string LabelOf(engine::GameObject* widget) { return widget->GetComponentInChildren<engine::Text>(true)->text(); }

class DebugPageTest : public DebugPageWorld {
protected:
    // The world must be started before a test registers variables; a test that wants a second run
    // calls Start itself.
    DebugPageTest() { Start(); }
};

// A leading category name is dropped from the label, so PlayerSpeed in Player reads Speed.
// SpeedPlayer does not begin with it and becomes Speed Player. PlayerJump belongs to no record, so
// it keeps its full name, falls under None and sits directly in the list without a block.
TEST_F(DebugPageTest, BuildsOneBoundWidgetPerVariableInCollapsedCategories) {
    auto* speed = Tweakable<TavikFloat>("PlayerSpeed", 3.0f);
    auto* reverse = Tweakable<TavikFloat>("SpeedPlayer", 1.0f);
    auto* god = Tweakable<TavikBool>("PlayerGodMode", false);
    auto* lives = Tweakable<TavikInt>("Lives", 3);
    auto* title = Tweakable<TavikString>("Title", "Crowd");
    auto* flat = Tweakable<TavikVector2>("Flat", engine::Vector2(1, 2));
    auto* offset = Tweakable<TavikVector3>("Offset", engine::Vector3(1, 2, 3));
    auto* state = Tweakable<TavikGameState>("State", GameState::Playing);
    auto* orphan = Tweakable<TavikFloat>("PlayerJump", 2.0f);
    Record("Player", {speed, reverse, god});
    Record("World", {lives, title, flat, offset, state});
    OpenPage();

    EXPECT_EQ(LabelOf(page->WidgetOf(speed)), "Speed");
    EXPECT_EQ(LabelOf(page->WidgetOf(reverse)), "Speed Player");
    EXPECT_EQ(LabelOf(page->WidgetOf(orphan)), "Player Jump");
    EXPECT_EQ(ChildNames(TweakList()), (std::vector<std::string>{"Player", "World", "PlayerJump"}));
    EXPECT_EQ(page->WidgetOf(orphan)->transform()->parent(), TweakList());
    ASSERT_EQ(data->tweakCategories.size(), 3u);
    EXPECT_EQ(data->tweakCategories[2].name, "None");

    // Every block starts collapsed; opening one shows its widgets.
    auto* player = page->WidgetOf(speed)->transform()->parent()->gameObject()->GetComponent<DebugCategory>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->hidden());
    EXPECT_FALSE(page->WidgetOf(speed)->activeSelf());
    // The block stays open for the rest of the test, since the tap on the god mode switch further
    // down needs a visible widget.
    player->ToggleVisibility();
    EXPECT_TRUE(page->WidgetOf(speed)->activeSelf());

    EXPECT_EQ(FieldOf(speed)->text(), "3");
    EXPECT_EQ(FieldOf(lives)->text(), "3");
    EXPECT_EQ(FieldOf(title)->text(), "Crowd");
    EXPECT_EQ(FieldOf(flat, 1)->text(), "2");
    EXPECT_EQ(FieldOf(offset, 2)->text(), "3");
    EXPECT_TRUE(page->WidgetOf(god)->GetComponent<SwitchBehavior>()->hasBinded());
    auto* choice = page->WidgetOf(state)->GetComponentInChildren<DropdownBehavior>(true);
    // The dropdown's value is an index into its options, so the text at that index is compared
    // with the name of the enumeration value.
    EXPECT_EQ(choice->_dropdown->options()[static_cast<size_t>(choice->_dropdown->value())].text, "Playing");

    // Edits through the widgets reach the variables.
    Type(FieldOf(speed), "7,5");
    EXPECT_FLOAT_EQ(speed->value(), 7.5f);
    Tap(Centre(page->WidgetOf(god)->GetComponent<SwitchBehavior>()));
    EXPECT_TRUE(god->value());
}

// Widgets are kept across openings as long as their variable stays tweakable; the pointer
// comparison below would fail after a rebuild.
TEST_F(DebugPageTest, ReopeningFollowsTheTweakableListWithoutRebuilding) {
    auto* a = Tweakable<TavikFloat>("PlayerA", 1.0f);
    auto* b = Tweakable<TavikFloat>("PlayerB", 2.0f);
    auto* c = Tweakable<TavikInt>("WorldC", 3);
    Record("Player", {a, b});
    Record("World", {c});
    OpenPage();
    engine::GameObject* widgetC = page->WidgetOf(c);
    // The World block is opened on purpose, to show that reopening the page collapses it again.
    page->WidgetOf(c)->transform()->parent()->GetComponent<DebugCategory>()->ToggleVisibility();

    ReopenPage();  // nothing changed: the same widgets, every block collapsed again
    EXPECT_EQ(page->WidgetOf(c), widgetC);
    EXPECT_EQ(ChildNames(TweakList()), (std::vector<std::string>{"Player", "World"}));
    EXPECT_TRUE(page->WidgetOf(c)->transform()->parent()->GetComponent<DebugCategory>()->hidden());

    // Both entries of Player stop being tweakable; a new variable arrives.
    data->tweakTavikVar.erase(data->tweakTavikVar.begin(), data->tweakTavikVar.begin() + 2);
    auto* d = Tweakable<TavikString>("Fresh", "x");
    ReopenPage();
    // Lets the requested destructions finish before the widgets and blocks are looked up.
    engine->StepFrame();
    EXPECT_EQ(page->WidgetOf(a), nullptr);
    EXPECT_EQ(page->WidgetOf(b), nullptr);
    EXPECT_NE(page->WidgetOf(d), nullptr);
    // The Player block disappears with its last variable although its record once named two, while
    // Fresh has no category and is added behind World.
    EXPECT_EQ(ChildNames(TweakList()), (std::vector<std::string>{"World", "Fresh"}));

    // With nothing tweakable, every record and block goes and no "None" is added.
    data->tweakTavikVar.clear();
    ReopenPage();
    engine->StepFrame();
    EXPECT_TRUE(data->tweakCategories.empty());
    EXPECT_TRUE(ChildNames(TweakList()).empty());
}

// A three-component vector meets a template with two fields. The widget is still created, but none
// of its components is bound, so a partial edit cannot happen.
TEST_F(DebugPageTest, VectorWidgetsNeedOneFieldPerComponent) {
    page->templateTavikVector3 = engine::Ref<engine::GameObject>(FieldRow("Short", 2));
    auto* offset = Tweakable<TavikVector3>("Offset", engine::Vector3(1, 2, 3));
    OpenPage();
    ASSERT_NE(page->WidgetOf(offset), nullptr);
    EXPECT_FALSE(page->WidgetOf(offset)->GetComponentInChildren<InputFieldBehavior>(true)->hasBinded());
}

TEST_F(DebugPageTest, AnEditBuildsTheCustomPresetAndUndoingItDropsIt) {
    auto* speed = Tweakable<TavikFloat>("Speed", 3.0f);
    auto* fast = engine::AssetRegistry::Create<TweakProfile>("Fast");
    // Creation fills the profile from the tweakable list, which already holds Speed, so it is
    // cleared to leave the single hand-made entry.
    fast->_data.clear();
    TweakProfile::TweakData entry(speed);
    entry.value = "12";
    fast->_data.push_back(entry);
    data->tweakProfiles.emplace_back(fast);
    OpenPage();

    EXPECT_EQ(PresetOptions(), (std::vector<std::string>{"Fast", "None"}));
    EXPECT_EQ(SelectedPreset(), "None");
    // The first edit that departs from the bound value creates the custom preset, makes it active
    // and lists it between the named presets and None. It is stored straight away, with the value
    // in quotes because entries hold text.
    Type(FieldOf(speed), "5");
    ASSERT_NE(page->customTweakProfile(), nullptr);
    EXPECT_EQ(data->tweakProfile.Get(), page->customTweakProfile());
    EXPECT_EQ(PresetOptions(), (std::vector<std::string>{"Fast", "Custom", "None"}));
    EXPECT_EQ(SelectedPreset(), "Custom");
    EXPECT_NE(engine::PlayerPrefs::GetString(DebugPopulate::kCustomProfileKey).find("\"5\""), std::string::npos);

    // Typing the starting value leaves nothing to customise, so the preset, its stored copy and
    // the active selection go together.
    Type(FieldOf(speed), "3");  // back to the value of binding
    EXPECT_EQ(page->customTweakProfile(), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DebugPopulate::kCustomProfileKey));
    EXPECT_EQ(data->tweakProfile.Get(), nullptr);
    EXPECT_EQ(SelectedPreset(), "None");

    // Applying a preset updates the variable and the text in its field, and remembers the preset
    // by name for the next run.
    ChoosePreset("Fast");
    EXPECT_FLOAT_EQ(speed->value(), 12.0f);
    EXPECT_EQ(FieldOf(speed)->text(), "12");
    EXPECT_EQ(engine::PlayerPrefs::GetString(DebugPopulate::kSelectedProfileKey), "Fast");
    ChoosePreset("None");  // the values of start-up, no preset active
    EXPECT_FLOAT_EQ(speed->value(), 3.0f);
    EXPECT_EQ(data->tweakProfile.Get(), nullptr);

    engine::Clipboard::Set("");
    // Copying works with None selected too: the text describes the current variables and does not
    // need an active preset.
    page->CopyProfile();
    EXPECT_NE(engine::Clipboard::Get().find("Speed"), std::string::npos);
}

// Choosing None restores the start-up value 3 but keeps the custom preset available, so choosing
// Custom brings back 9. The second run creates Speed with 3 again; the 9 must therefore come from
// the stored preset when the page opens.
TEST_F(DebugPageTest, CustomPresetComesBackInTheNextRun) {
    auto* speed = Tweakable<TavikFloat>("Speed", 3.0f);
    OpenPage();
    Type(FieldOf(speed), "9");
    ChoosePreset("None");
    EXPECT_FLOAT_EQ(speed->value(), 3.0f);
    ChoosePreset("Custom");  // remembered as the choice
    EXPECT_FLOAT_EQ(speed->value(), 9.0f);
    data->onGameQuit->Dispatch();
    EXPECT_FLOAT_EQ(speed->value(), 9.0f);  // no initial preset to go back to
    engine->StepFrame();

    Start();  // a new run on the same preference store
    speed = Tweakable<TavikFloat>("Speed", 3.0f);
    OpenPage();
    ASSERT_NE(page->customTweakProfile(), nullptr);
    EXPECT_FLOAT_EQ(speed->value(), 9.0f);
    EXPECT_EQ(FieldOf(speed)->text(), "9");
    EXPECT_EQ(SelectedPreset(), "Custom");
}

// The stored text lacks its closing brace and cannot be parsed. The page warns and carries on
// without a custom preset, and quitting must not overwrite the text.
TEST_F(DebugPageTest, AnUnreadableStoredPresetIsIgnoredAndKept) {
    engine::PlayerPrefs::SetString(DebugPopulate::kCustomProfileKey, "{\"_data\": 7");
    engine::PlayerPrefs::SetString(DebugPopulate::kSelectedProfileKey, "Custom");
    auto* speed = Tweakable<TavikFloat>("Speed", 3.0f);
    OpenPage();
    EXPECT_EQ(page->customTweakProfile(), nullptr);
    EXPECT_TRUE(engine->log().Contains(engine::LogLevel::Warning, "stored tweak preset is not readable"));
    EXPECT_FLOAT_EQ(speed->value(), 3.0f);
    data->onGameQuit->Dispatch();
    EXPECT_EQ(engine::PlayerPrefs::GetString(DebugPopulate::kCustomProfileKey), "{\"_data\": 7");

    // A stored name that no preset bears applies nothing.
    Start();
    // Removing the broken text before the page opens leaves the unknown name as the sole input of
    // this second part.
    engine::PlayerPrefs::DeleteKey(DebugPopulate::kCustomProfileKey);
    engine::PlayerPrefs::SetString(DebugPopulate::kSelectedProfileKey, "Gone");
    speed = Tweakable<TavikFloat>("Speed", 3.0f);
    OpenPage();
    EXPECT_EQ(data->tweakProfile.Get(), nullptr);
}

// A data reset discards the edited preset in memory and in the preferences, and stores None as the
// choice so that the next run does not look for Custom.
TEST_F(DebugPageTest, ResettingTheDataDropsTheCustomPreset) {
    auto* speed = Tweakable<TavikFloat>("Speed", 3.0f);
    OpenPage();
    Type(FieldOf(speed), "6");
    ASSERT_NE(page->customTweakProfile(), nullptr);
    data->onResetData->Dispatch();
    EXPECT_EQ(page->customTweakProfile(), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DebugPopulate::kCustomProfileKey));
    EXPECT_EQ(engine::PlayerPrefs::GetString(DebugPopulate::kSelectedProfileKey), "None");
    EXPECT_EQ(PresetOptions(), (std::vector<std::string>{"None"}));
}

// A row has two texts, a name and a value, so two variables give four. Rows follow the order of
// the names: Deaths takes indices 0 and 1, Kills takes 2 and 3.
TEST_F(DebugPageTest, WatchListFollowsTheWatchedValues) {
    OpenPage();
    auto* owner = Var<TavikInt>("Owner", 0);
    auto* other = Var<TavikInt>("Other", 0);
    data->WatchVariable("Kills", "3", owner);
    data->WatchVariable("Deaths", "1", other);
    engine->StepFrame();
    ASSERT_EQ(page->watchRowCount(), 2u);
    auto texts = page->watchLayoutGroup->gameObject()->GetComponentsInChildren<engine::Text>();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->text(), "Deaths");  // the map's order
    // Watching the same name again replaces its value and adds no row, so index 3 now shows 4.
    data->WatchVariable("Kills", "4", owner);
    engine->StepFrame();
    EXPECT_EQ(page->watchLayoutGroup->gameObject()->GetComponentsInChildren<engine::Text>()[3]->text(), "4");

    // A watched value lives as long as the asset given as its owner; removing that asset drops the
    // entry and its row without a call to stop watching.
    engine::AssetRegistry::Remove(other);
    engine->StepFrames(2);
    EXPECT_EQ(page->watchRowCount(), 1u);
    EXPECT_EQ(ChildNames(page->watchLayoutGroup->transform()).size(), 1u);
    EXPECT_FALSE(data->watchedVariables.contains("Deaths"));
}

// The stored size of 100 is limited to 80, the most the slider shows, and widgets use the limited
// size. Moving one slider to 30 carries over to the other slider, the labels and the stored
// preference.
TEST_F(DebugPageTest, FontSizeFollowsEverySliderAndIsRemembered) {
    engine::PlayerPrefs::SetFloat(DebugPopulate::kFontSizeKey, 100);
    auto* speed = Tweakable<TavikFloat>("Speed", 3.0f);
    OpenPage();
    EXPECT_FLOAT_EQ(page->fontSizeSliders[1]->value(), 80.0f);
    EXPECT_EQ(LabelOf(page->WidgetOf(speed)) , "Speed");
    EXPECT_EQ(page->WidgetOf(speed)->GetComponentInChildren<engine::Text>(true)->fontSize(), 80);
    page->fontSizeSliders[0]->set_value(30);
    EXPECT_FLOAT_EQ(page->fontSizeSliders[1]->value(), 30.0f);
    EXPECT_EQ(page->WidgetOf(speed)->GetComponentInChildren<engine::Text>(true)->fontSize(), 30);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(DebugPopulate::kFontSizeKey), 30.0f);
}

}  // namespace
}  // namespace game
