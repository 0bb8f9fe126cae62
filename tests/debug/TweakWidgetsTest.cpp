/*
 * Drives switches, input fields and dropdowns with simulated taps, typing and mouse input, and
 * checks both directions: an edit reaches the bound variable, and a change to the variable reaches
 * the widgets bound to it. A test makes a variable and a widget, sets the widget's options, and
 * then binds the two with SetSmartBool or SetTavikVar. The modified mark is expected to show while
 * the value differs from the one at binding, and to go when that value returns, whoever wrote it.
 */
#include "DebugWidgetWorld.h"

#include "debug/TweakEnums.h"

#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVar.h"

#include <gtest/gtest.h>

namespace game {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, Insane = 3 };

// The specialisation has to be declared before anything instantiates TavikEnumNames for this enum,
// so it stands ahead of the variable class.
template <>
struct TavikEnumNames<Difficulty> {
    // Listed out of value order on purpose: the dropdown lists by value.
    static constexpr std::array<std::pair<Difficulty, std::string_view>, 4> entries{{
        {Difficulty::Hard, "Hard"}, {Difficulty::Easy, "Easy"}, {Difficulty::Insane, "Insane"}, {Difficulty::Normal, "Normal"}}};
};

// Inherits the base's constructors, so a variable can be made from just its name.
class TavikDifficulty : public TavikVar<Difficulty> {
public:
    using TavikVar<Difficulty>::TavikVar;
};

namespace {

using testing::DebugWidgetWorld;

class TweakWidgetsTest : public DebugWidgetWorld {
protected:
    // Runs before each test's body, so the enum is known by the time a dropdown is bound to a
    // variable of it.
    TweakWidgetsTest() { TweakEnums::Register<Difficulty>(); }

    // Counts a widget's change notices.
    static int* Count(SubmitBehavior* widget) {
        // The subscribed lambda shares ownership of the counter. The raw pointer returned is
        // therefore good only as long as the widget keeps that subscription.
        auto counter = std::make_shared<int>(0);
        widget->OnValueChanged.Subscribe([counter] { ++*counter; });
        return counter.get();
    }
};

TEST_F(TweakWidgetsTest, SwitchFollowsAndFlipsItsVariableThroughTaps) {
    auto flag = Var<TavikBool>("GodMode", true);
    SwitchBehavior* plain = Switch("Plain", {0, 300});
    SwitchBehavior* reversed = Switch("Reversed", {0, 0});
    // Set before binding, so the first value shown is already turned round: true in the variable
    // shows as off.
    reversed->reverseBool = true;
    plain->SetSmartBool(flag.Get());
    reversed->SetSmartBool(flag.Get());
    EXPECT_TRUE(plain->shownValue());
    EXPECT_FALSE(reversed->shownValue());
    EXPECT_FALSE(plain->HasBeenModified());
    EXPECT_FALSE(reversed->HasBeenModified());

    int notices = 0;
    plain->OnValueChanged.Subscribe([&] { ++notices; });
    // The tap turns this switch on, which stores false because it is reversed. The plain switch
    // follows to off and raises its one notice.
    TapOn(reversed);
    EXPECT_FALSE(flag->value());
    EXPECT_TRUE(reversed->shownValue());
    EXPECT_FALSE(plain->shownValue());  // followed the variable
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(plain->HasBeenModified());
    EXPECT_TRUE(reversed->HasBeenModified());
    // Gives the sliders time to travel to their ends.
    engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(plain->slider()->value(), 0.0f);
    EXPECT_FLOAT_EQ(reversed->slider()->value(), 1.0f);

    flag->set_value(true);  // undone elsewhere: the mark goes
    EXPECT_FALSE(plain->HasBeenModified());
    EXPECT_FALSE(reversed->HasBeenModified());

    // A switch that cannot be pressed changes nothing; an unbound one reports no change.
    plain->GetComponent<engine::Selectable>()->set_interactable(false);
    engine.StepFrame();
    TapOn(plain);
    EXPECT_TRUE(flag->value());
    EXPECT_FALSE(Switch("Unbound", {0, -300})->HasBeenModified());
}

// The text to type, whether it should change the variable, and the number expected if it does. The
// value is not looked at when no change is expected.
struct NumberCase {
    const char* typed;
    bool changes;
    float value;
};

TEST_F(TweakWidgetsTest, FloatAndIntFieldsReadTypedNumbersPermissively) {
    auto speed = Var<TavikFloat>("Speed", 7.0f);
    InputFieldBehavior* field = Field("Speed", {0, 300});
    field->SetTavikVar(speed.Get());
    EXPECT_EQ(field->inputField()->text(), "7");
    int* notices = Count(field);
    // A comma counts as the decimal point, so "1,5" gives 1.5 and "1,000" gives 1, not a thousand.
    // The space in "1 000" is ignored, which gives 1000, and "abc" leaves the variable alone.
    for (const NumberCase& c : {NumberCase{"1,5", true, 1.5f}, NumberCase{"1 000", true, 1000.0f},
                                NumberCase{"1,000", true, 1.0f}, NumberCase{"abc", false, 0}}) {
        SCOPED_TRACE(c.typed);
        // No case expects -1, so an unchanged variable is easy to tell. It is written before the
        // count is taken, so that any notice it causes is not credited to the typing.
        speed->set_value(-1);
        const int before = *notices;
        Type(field, c.typed);
        EXPECT_FLOAT_EQ(speed->value(), c.changes ? c.value : -1.0f);
        EXPECT_EQ(field->inputField()->text(), c.typed);  // the typed text stays as typed
        EXPECT_GT(*notices, before);                     // raised also when it did not parse
    }

    auto lives = Var<TavikInt>("Lives", 5);
    InputFieldBehavior* whole = Field("Lives", {0, 0});
    // Judged while typing, a prefix could be stored: 2 out of "2.5", although the full text is no
    // whole number.
    whole->updateType = InputFieldBehavior::UpdateType::OnEndEdit;  // judged on the whole text
    whole->SetTavikVar(lives.Get());
    // "2.0" is accepted as 2, while "2.5" is refused and not cut down to 2. Empty text changes
    // nothing, and brackets mean a negative number, so "(3)" gives -3.
    for (const NumberCase& c : {NumberCase{"2.0", true, 2}, NumberCase{"2.5", false, 0}, NumberCase{"", false, 0},
                                NumberCase{"(3)", true, -3}}) {
        SCOPED_TRACE(c.typed);
        lives->set_value(9);
        Type(whole, c.typed);
        EXPECT_EQ(lives->value(), c.changes ? static_cast<int>(c.value) : 9);
    }

    // A change made elsewhere after an edit is shown (the edit's echo is the only one ignored).
    Type(whole, "4");
    lives->set_value(12);
    EXPECT_EQ(whole->inputField()->text(), "12");
}

TEST_F(TweakWidgetsTest, TextFieldStoresExactlyWhatWasTypedAndMarksTheEdit) {
    auto title = Var<TavikString>("Title", "Crowd");
    InputFieldBehavior* field = Field("Title", {0, 0});
    field->SetTavikVar(title.Get());
    EXPECT_FALSE(field->HasBeenModified());
    Type(field, "a, b");
    EXPECT_EQ(title->value(), "a, b");
    EXPECT_TRUE(field->HasBeenModified());
    // Typing the bound value again clears the mark, so it depends on the value and not on whether
    // an edit took place.
    Type(field, "Crowd");
    EXPECT_FALSE(field->HasBeenModified());

    // An end-of-edit field takes the text only when the edit ends.
    InputFieldBehavior* late = Field("Late", {0, -300});
    late->updateType = InputFieldBehavior::UpdateType::OnEndEdit;
    late->SetTavikVar(title.Get());
    // The false leaves the edit open: the variable keeps its text until the newline sent below
    // ends the edit.
    Type(late, "Battle", false);
    EXPECT_EQ(title->value(), "Crowd");
    engine::InputFeed::Text("\n");
    engine.StepFrame();
    EXPECT_EQ(title->value(), "Battle");
    // The first field is bound to the same variable, so it shows what was entered in the other
    // one.
    EXPECT_EQ(field->inputField()->text(), "Battle");
}

TEST_F(TweakWidgetsTest, VectorFieldsEditOneComponentEach) {
    auto offset = Var<TavikVector3>("Offset", engine::Vector3(1, 2, 3));
    InputFieldBehavior* fields[3];
    for (int i = 0; i < 3; ++i) {
        fields[i] = Field("Axis" + std::to_string(i), {0, 400.0f - 250.0f * static_cast<float>(i)});
        // Relies on AxisField numbering x, y and z as 0, 1 and 2. The axis is chosen before
        // binding, so that the first text shown is already the right component.
        fields[i]->axis = static_cast<InputFieldBehavior::AxisField>(i);
        fields[i]->SetTavikVar(offset.Get());
    }
    EXPECT_EQ(fields[2]->inputField()->text(), "3");
    Type(fields[1], "4");
    EXPECT_EQ(offset->value(), engine::Vector3(1, 4, 3));
    EXPECT_EQ(fields[0]->inputField()->text(), "1");
    EXPECT_EQ(fields[2]->inputField()->text(), "3");
    EXPECT_TRUE(fields[1]->HasBeenModified());
    EXPECT_FALSE(fields[0]->HasBeenModified());

    auto flat = Var<TavikVector2>("Flat", engine::Vector2(5, 6));
    InputFieldBehavior* depth = Field("Depth", {0, -400});
    // A two-part vector has no z, so the field stays empty and the 8 typed into it goes nowhere.
    depth->axis = InputFieldBehavior::AxisField::z;
    depth->SetTavikVar(flat.Get());
    EXPECT_EQ(depth->inputField()->text(), "");
    Type(depth, "8");
    EXPECT_EQ(flat->value(), engine::Vector2(5, 6));
}

TEST_F(TweakWidgetsTest, DropdownListsEnumeratorsInValueOrderAndWritesTheChoice) {
    auto difficulty = engine::Ref<TavikDifficulty>(engine::AssetRegistry::Add(std::make_unique<TavikDifficulty>("Difficulty")));
    difficulty->set_value(Difficulty::Hard);
    // The listener is bound after the starting value is written and before the dropdown is
    // attached, so it counts only writes that follow from the binding.
    int writes = 0;
    difficulty->BindListener(TavikAction::Static([&] { ++writes; }));
    DropdownBehavior* choice = Choice("Difficulty", {0, 600});
    ASSERT_TRUE(difficulty->IsEnumValue());
    ASSERT_EQ(difficulty->GetStringValue(), "Hard");
    choice->SetTavikVar(difficulty.Get());
    std::vector<std::string> labels;
    for (const auto& option : choice->_dropdown->options()) labels.push_back(option.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Easy", "Normal", "Hard", "Insane"}));
    // Hard has the value 2 and so sits at index 2 of the sorted list, although its name entry
    // comes first.
    EXPECT_EQ(choice->_dropdown->value(), 2);
    EXPECT_EQ(writes, 1);  // the selection wrote the same value back once
    EXPECT_FALSE(choice->HasBeenModified());

    Choose(choice, "Easy");
    EXPECT_EQ(difficulty->value(), Difficulty::Easy);
    EXPECT_TRUE(choice->HasBeenModified());
    difficulty->set_value(Difficulty::Hard);  // followed, and the mark goes
    EXPECT_EQ(choice->_dropdown->value(), 2);
    EXPECT_FALSE(choice->HasBeenModified());

    // A plain list: an unknown default changes nothing but still notifies.
    DropdownBehavior* presets = Choice("Presets", {0, -600});
    presets->SetOptions({"Fast", "Slow"});
    presets->SetDefaultValue("Slow");
    // Counting starts after the valid default was set, so the single notice belongs to "Missing".
    // The selection stays at index 1, "Slow".
    int* notices = Count(presets);
    presets->SetDefaultValue("Missing");
    EXPECT_EQ(*notices, 1);
    EXPECT_EQ(presets->_dropdown->value(), 1);
    EXPECT_FALSE(presets->HasBeenModified());
}

TEST_F(TweakWidgetsTest, DropdownSizesItsOpenListAndHoldsScrollersWhileOpen) {
    // The dropdown is placed under this page, whose scroller it has to hold while its list is
    // open.
    engine::RectTransform* page = AddRect("Page", canvasObject->transform(), {}, {1125, 2000});
    auto* scroller = page->gameObject()->AddComponent<ScrollBehavior>();
    DropdownBehavior* choice = Choice("Choice", {0, 0}, page->transform());
    choice->SetOptions({"A", "B", "C", "D", "E"});
    auto* setter = choice->GetComponentInChildren<SizeDeltaSetter>(true);
    EXPECT_TRUE(setter->changeHeight);
    EXPECT_FLOAT_EQ(setter->height, 350.0f);
    // Changing the flag does not resize anything by itself here; SetSize is called to apply it,
    // and the height goes from 350 to 500.
    choice->sizeFitContent = false;
    choice->SetSize();
    EXPECT_FLOAT_EQ(setter->height, 500.0f);

    // With the mouse, which stays over the widget after the click.
    const engine::Vector2 centre = Centre(choice->GetComponent<engine::RectTransform>());
    engine.MouseMove(centre);
    engine.StepFrame();
    // Press and release are fed in separate frames, so the engine sees the button go down and then
    // up.
    engine.MouseButton(0, true);
    engine.StepFrame();
    engine.MouseButton(0, false);
    engine.StepFrame();
    EXPECT_FALSE(scroller->enabled());
    choice->_dropdown->Hide();
    // The pointer still rested on the widget, so it is moved away as well before the scroller is
    // expected to be back on.
    engine.MouseMove({5, 5});
    engine.StepFrame();
    EXPECT_TRUE(scroller->enabled());
}

}  // namespace
}  // namespace game
