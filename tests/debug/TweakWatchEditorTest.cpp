/*
 * Exercises the tweak and watch tools on small behaviours whose DebugFields lists name the members
 * to expose. The fixture clears the tools' static state, registers those classes and installs the
 * GameData that receives tweak variables and watched values. A test then makes live objects, calls
 * Init on a tool, and steps frames or edits a variable. Tweak values pass from the first object to
 * its variable and on to the other objects, while watched values arrive in GameData as rounded
 * text. Classes have to be registered before Init, since that is when they are scanned.
 */
#include "debug/DebugTypes.h"
#include "debug/TweakEditor.h"
#include "debug/WatchEditor.h"

#include "core/GameData.h"
#include "core/TavikBool.h"
#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"
#include "util/TavikUtilities.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace game {
namespace {

enum class Mood { Calm, Angry };

// A class with one member of each kind the tools meet.
class Tuned : public engine::Behaviour {
public:
    bool enabledFlag = false;
    float speed = 1;
    std::string label = "a";
    engine::Vector3 offset{0, 0, 0};
    engine::Vector2 aim{0, 0};
    // The enum, the colour and the double are listed below like the rest, but the scan makes no
    // variable for them.
    Mood mood = Mood::Calm;
    engine::Color tint;
    double ratio = 0;

    float Reach() const { return _reach; }
    void set_Reach(float value) { _reach = value; }
    int Score() const { return _score; }
    void bump() { ++_score; }

    // The order here is the order in which the scan reports the members. The number in
    // WatchAttribute is the rounding step for the watched text. Pointers to private members can be
    // formed because this function belongs to the class, and the access is passed along as a
    // value. Score is given no setter, which makes it read-only for the tools.
    static std::vector<DebugMember> DebugFields() {
        return {
            DebugField<&Tuned::enabledFlag>("enabledFlag", TweakAttribute{}),
            DebugField<&Tuned::speed>("speed", TweakAttribute{}, WatchAttribute{0.5f}),
            DebugField<&Tuned::label>("label", TweakAttribute{}),
            DebugField<&Tuned::offset>("offset", TweakAttribute{}),
            DebugField<&Tuned::aim>("aim", TweakAttribute{}),
            DebugField<&Tuned::mood>("mood", TweakAttribute{}),
            DebugField<&Tuned::tint>("tint", TweakAttribute{}),
            DebugField<&Tuned::ratio>("ratio", TweakAttribute{}),
            DebugField<&Tuned::_secret>("_secret", TweakAttribute{}, MemberAccess::Private),
            DebugProperty<&Tuned::Reach, &Tuned::set_Reach>("Reach", TweakAttribute{}),
            DebugProperty<&Tuned::Score>("Score", TweakAttribute{}, WatchAttribute{0.5f}),
        };
    }
    // Lets tests reach the private field that the tools use through its member pointer.
    int secret() const { return _secret; }
    void set_secret(int v) { _secret = v; }

private:
    int _secret = 7;
    float _reach = 2;
    int _score = 3;
};

// Has one public and one private member, to show which of them a derived class passes on to the
// watch tool.
class Base : public engine::Behaviour {
public:
    float shared = 1.25f;
    static std::vector<DebugMember> DebugFields() {
        return {DebugField<&Base::shared>("shared", TweakAttribute{}, WatchAttribute{0.5f}),
                DebugField<&Base::hidden>("hidden", WatchAttribute{}, MemberAccess::Private)};
    }

private:
    int hidden = 1;
};
class Derived : public Base {
public:
    // Hides the base's list. Without it Derived::DebugFields would name the inherited function and
    // report shared and hidden as Derived's own.
    static std::vector<DebugMember> DebugFields() { return {}; }
};

class EditorTest : public ::testing::Test {
protected:
    // The tools keep their state in statics, so each test starts by clearing what an earlier one
    // left. The order of the Add calls decides the order of WatchedClasses, which the tests index
    // by number.
    EditorTest() {
        TavikUtilities::ResetForTests();
        TweakEditor::ResetForTests();
        WatchEditor::ResetForTests();
        DebugTypes::ResetForTests();
        DebugTypes::Add<Tuned>("Game.Tuned");
        DebugTypes::Add<Base>("Base");
        DebugTypes::Add<Derived, Base>("Derived");
        // The registry takes the asset over through the unique_ptr; data only points to it and
        // must not be deleted here.
        data = engine::AssetRegistry::Add(std::make_unique<GameData>("GameData"));
        BaseGameData::SetInstance(data);
    }
    // This body runs before the members are destroyed, so the tools drop their state while world
    // and its objects still exist.
    ~EditorTest() override {
        BaseGameData::SetInstance(nullptr);
        TweakEditor::ResetForTests();
        WatchEditor::ResetForTests();
        DebugTypes::ResetForTests(true);
        TavikUtilities::ResetForTests();
    }

    // One frame of the game manager's per-frame step.
    void Frame() {
        // The tools' step comes before the engine's frame, so it works on the values a test has
        // just set.
        TavikUtilities::OnApplicationUpdate().Invoke();
        world.StepFrame();
    }

    Tuned* MakeTuned(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<Tuned>();
    }

    // Looks a variable up by its full name, such as "Game.Tuned: speed". The result is null when
    // the name is missing and also when the variable is not an A, so a non-null result proves the
    // type as well. Attributes without a variable are skipped.
    template <class A>
    A* Variable(const std::string& name) {
        for (const auto& entry : TweakEditor::WatchedClasses)
            for (const auto& attribute : entry.attributes)
                if (attribute.variable && attribute.variable->name == name) return dynamic_cast<A*>(attribute.variable.Get());
        return nullptr;
    }

    // Compares addresses, so another variable with the same name would not count.
    bool Listed(const TavikAsset* variable) const {
        return std::any_of(data->tweakTavikVar.begin(), data->tweakTavikVar.end(),
                           [variable](const auto& entry) { return entry.Get() == variable; });
    }

    // Members are built before the constructor's body runs, so the engine is already up when the
    // body adds the asset.
    engine::testing::TestEngine world;
    GameData* data = nullptr;
};

TEST_F(EditorTest, ScanMakesOneVariablePerSupportedMemberInOrder) {
    MakeTuned("A");
    TweakEditor::Init();
    ASSERT_EQ(TweakEditor::WatchedClasses.size(), 2u);  // Tuned, then Base (Derived declares nothing)
    const auto& tuned = TweakEditor::WatchedClasses[0];
    // Members that got no variable appear as their bare name in brackets, so that one comparison
    // covers order, names and unsupported kinds.
    std::vector<std::string> names;
    for (const auto& attribute : tuned.attributes)
        names.push_back(attribute.variable ? attribute.variable->name : "(" + attribute.member->name + ")");
    EXPECT_EQ(names, (std::vector<std::string>{"Game.Tuned: enabledFlag", "Game.Tuned: speed", "Game.Tuned: label",
                                               "Game.Tuned: offset", "Game.Tuned: aim", "(mood)", "(tint)",
                                               "(ratio)", "Game.Tuned: _secret",
                                               "Game.Tuned: Reach", "Game.Tuned: Score"}));
    EXPECT_EQ(TweakEditor::WatchedClasses[1].attributes[0].variable->name, "Base: shared");
    auto* speed = Variable<TavikFloat>("Game.Tuned: speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->type, TavikAsset::TavikVarType::Smart);
    EXPECT_FALSE(speed->tweak || speed->watch || speed->debug || speed->locked);
    EXPECT_TRUE(Listed(speed));
    EXPECT_FALSE(Listed(Variable<TavikFloat>("Base: shared")));  // no live Base yet
    // Each kind of member its own kind of variable.
    EXPECT_NE(Variable<TavikBool>("Game.Tuned: enabledFlag"), nullptr);
    EXPECT_NE(Variable<TavikString>("Game.Tuned: label"), nullptr);
    EXPECT_NE(Variable<TavikVector3>("Game.Tuned: offset"), nullptr);
    EXPECT_NE(Variable<TavikVector2>("Game.Tuned: aim"), nullptr);
    EXPECT_NE(Variable<TavikInt>("Game.Tuned: Score"), nullptr);
}

TEST_F(EditorTest, VariablesAndLiveObjectsFollowEachOther) {
    Tuned* a = MakeTuned("A");
    Tuned* b = MakeTuned("B");
    // Changed on the first object only and before Init, so that values taken from it can be told
    // from the defaults 1 and 7.
    a->speed = 4;
    a->set_secret(9);
    TweakEditor::Init();
    auto* speed = Variable<TavikFloat>("Game.Tuned: speed");
    // Init alone fills the variable from the first object; the other object is brought into line
    // by the step that follows.
    EXPECT_FLOAT_EQ(speed->value(), 4);
    Frame();  // first copy: the first object's values reach every object
    EXPECT_FLOAT_EQ(b->speed, 4);
    EXPECT_EQ(b->secret(), 9);

    speed->set_value(6);  // an edit reaches both at once
    EXPECT_FLOAT_EQ(a->speed, 6);
    EXPECT_FLOAT_EQ(b->speed, 6);

    a->speed = 8;  // the first object leads
    // Two steps pass before the check, so it holds whichever of them does the copying.
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(speed->value(), 8);
    EXPECT_FLOAT_EQ(b->speed, 8);
    b->speed = 1;  // another object's own change is undone
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(b->speed, 8);

    // A read-only property follows its first object and an edit is not written.
    auto* score = Variable<TavikInt>("Game.Tuned: Score");
    a->bump();
    Frame();
    Frame();
    EXPECT_EQ(score->value(), 4);
    // Score went from 3 to 4 with the bump. The edit puts 40 into the variable while the object
    // keeps 4, and the following steps bring the variable back to 4.
    score->set_value(40);
    EXPECT_EQ(a->Score(), 4);
    Frame();
    Frame();
    EXPECT_EQ(score->value(), 4);

    auto* reach = Variable<TavikFloat>("Game.Tuned: Reach");
    // This property has a setter, so unlike Score an edit is written to the objects.
    reach->set_value(5);
    EXPECT_FLOAT_EQ(b->Reach(), 5);
    auto* label = Variable<TavikString>("Game.Tuned: label");
    label->set_value("z");
    EXPECT_EQ(a->label, "z");
    EXPECT_EQ(b->label, "z");
}

TEST_F(EditorTest, ClassesAppearLateAndLeaveTheListWhenGone) {
    TweakEditor::Init();
    // The variable exists as soon as its class is scanned, but it is listed in GameData only once
    // a live object has been found.
    auto* flag = Variable<TavikBool>("Game.Tuned: enabledFlag");
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(Listed(flag));
    flag->set_value(true);  // reaches no object

    Tuned* a = MakeTuned("A");
    // The opposite of the variable's value, so the search shows which side wins: the object found
    // replaces the earlier edit.
    a->enabledFlag = false;
    a->speed = 3;
    TweakEditor::FindObjects();  // the debug page's forced search
    EXPECT_TRUE(Listed(flag));
    EXPECT_FALSE(flag->value());  // seeded from the object
    EXPECT_FLOAT_EQ(Variable<TavikFloat>("Game.Tuned: speed")->value(), 3);

    engine::Destroy(a->gameObject());
    world.StepFrame();
    TweakEditor::FindObjects();
    EXPECT_FALSE(Listed(flag));
    // The variable outlives its object: it has left the list but keeps its last value.
    EXPECT_FLOAT_EQ(Variable<TavikFloat>("Game.Tuned: speed")->value(), 3);

    // A base class member reaches objects of derived classes through the base's record.
    Derived* derived = engine::GameObject::Create("D")->AddComponent<Derived>();
    TweakEditor::FindObjects();
    Variable<TavikFloat>("Base: shared")->set_value(9);
    EXPECT_FLOAT_EQ(derived->shared, 9);
}

TEST_F(EditorTest, QuitRemovesTheVariablesFromTheListAndTheCategories) {
    MakeTuned("A");
    TweakEditor::Init();
    auto* speed = Variable<TavikFloat>("Game.Tuned: speed");
    // Not made by the scan, so quitting must leave it where it is.
    auto* other = engine::AssetRegistry::Add(std::make_unique<TavikFloat>("other"));
    data->tweakCategories.push_back({"Motion", {}, {engine::Ref<TavikAsset>(speed)}});
    data->tweakCategories.push_back({"Mixed", {}, {engine::Ref<TavikAsset>(speed), engine::Ref<TavikAsset>(other)}});
    TavikUtilities::OnApplicationQuit().Invoke();
    EXPECT_TRUE(data->tweakTavikVar.empty());
    // Motion held nothing but the removed variable and is dropped once empty; Mixed still has
    // another entry and stays.
    ASSERT_EQ(data->tweakCategories.size(), 1u);
    EXPECT_EQ(data->tweakCategories[0].name, "Mixed");
    ASSERT_EQ(data->tweakCategories[0].tavikVar.size(), 1u);
    EXPECT_EQ(data->tweakCategories[0].tavikVar[0].Get(), other);
}

TEST_F(EditorTest, WatchPushesRoundedValuesOfEveryLiveObject) {
    Tuned* a = MakeTuned("A");
    a->speed = 1.3f;
    Derived* d = engine::GameObject::Create("D")->AddComponent<Derived>();
    d->shared = 1.25f;
    WatchEditor::Init();
    // Tuned (speed, Score), Base (shared, hidden), Derived (the inherited non-private shared).
    ASSERT_EQ(WatchEditor::WatchedClasses.size(), 3u);
    EXPECT_EQ(WatchEditor::WatchedClasses[2].attributes.size(), 1u);
    Frame();  // the first step searches and pushes at once
    // Entries are keyed by object name and member name, and the text shown is the second half of
    // the stored pair. A missing entry gives "(none)", so a failed check says what was wrong.
    auto value = [&](const std::string& entry) {
        auto found = data->watchedVariables.find(entry);
        return found == data->watchedVariables.end() ? std::string("(none)") : found->second.second;
    };
    // 1.3 / 0.5 = 2.6, which rounds to 3 steps of 0.5.
    EXPECT_EQ(value("A : speed"), "1.5");
    EXPECT_EQ(value("A : Score"), "3");  // ints are never rounded
    // 1.25 / 0.5 = 2.5 lies halfway, so it goes to the even 2, and 2 × 0.5 = 1.
    EXPECT_EQ(value("D : shared"), "1");  // 1.25 to the nearest 0.5, half to even
    a->speed = 2.6f;
    Frame();
    EXPECT_EQ(value("A : speed"), "1.5");  // copies every second frame
    Frame();
    // 2.6 / 0.5 = 5.2 rounds to 5 steps, which makes 2.5.
    EXPECT_EQ(value("A : speed"), "2.5");
}

TEST_F(EditorTest, OutsideADebugBuildBothToolsStayIdle) {
    engine::Application::SetDebugBuildForTests(false);
    MakeTuned("A");
    TweakEditor::Init();
    WatchEditor::Init();
    Frame();
    // Put back before the checks, so the setting is restored even when one of them fails.
    engine::Application::SetDebugBuildForTests(true);
    EXPECT_TRUE(TweakEditor::WatchedClasses.empty());
    EXPECT_TRUE(WatchEditor::WatchedClasses.empty());
    EXPECT_TRUE(data->tweakTavikVar.empty());
    EXPECT_TRUE(data->watchedVariables.empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(GameDebugTypes, TheBotDriversSwitchBecomesABoolVariable) {
    engine::testing::TestEngine world;
    TavikUtilities::ResetForTests();
    TweakEditor::ResetForTests();
    // No class is added by this test: after a reset with true the scan finds BotInputs, whereas
    // the fixture resets without the argument and sees only the classes it adds itself.
    DebugTypes::ResetForTests(true);
    TweakEditor::Init();
    ASSERT_EQ(TweakEditor::WatchedClasses.size(), 1u);
    ASSERT_EQ(TweakEditor::WatchedClasses[0].attributes.size(), 1u);
    // Refers into the tool's static list, so it may be used only until the reset at the end of the
    // test.
    const auto& variable = TweakEditor::WatchedClasses[0].attributes[0].variable;
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->name, "BotInputs: debugBehaviors");
    EXPECT_NE(dynamic_cast<TavikBool*>(variable.Get()), nullptr);
    TweakEditor::ResetForTests();
    TavikUtilities::ResetForTests();
}

}  // namespace
}  // namespace game
