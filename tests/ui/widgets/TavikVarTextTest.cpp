/*
 * Checks how a label turns a variable into text and when it picks up a new value. Labels are
 * configured while inactive, so their first text already reflects the format, axis or removal
 * under test. After that, an automatic label follows each change, a manual one waits for a refresh
 * that may count up over several frames, and the level label waits for a level to start. The tests
 * read the result from the text component on the same object.
 */
#include "../UITestWorld.h"

#include "core/TavikFloat.h"
#include "core/TavikInt.h"
#include "core/TavikString.h"
#include "core/TavikVector2.h"
#include "core/TavikVector3.h"
#include "ui/widgets/TavikVarText.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace game::testing {
namespace {

class TavikVarTextTest : public UITestWorld {
protected:
    // A label following `variable`, configured before it is created.
    TavikVarText* Label(TavikAsset* variable, const std::function<void(TavikVarText&)>& configure = {}) {
        engine::GameObject* object = engine::GameObject::Create("Label");
        object->SetActive(false);
        object->AddComponent<engine::Text>();
        auto* text = object->AddComponent<TavikVarText>();
        text->tavikVar = engine::Ref<TavikAsset>(variable);
        text->callOnInitialization = true;
        // The configuration is optional, and calling an empty std::function would throw.
        if (configure) configure(*text);
        object->SetActive(true);
        return text;
    }
    static std::string Shown(TavikVarText* text) { return text->GetComponent<engine::Text>()->text(); }
};

// One variable with its settings and the text expected from them. The variable is a plain pointer,
// so its asset must stay alive until the case has run.
struct FormatCase {
    const char* name;
    TavikAsset* variable;
    std::function<void(TavikVarText&)> configure;
    std::string expected;
};

TEST_F(TavikVarTextTest, FormatsPrefixesAxesAndRemovals) {
    // The number 2.46 becomes "2.5" under the format before the prefix and suffix go on. The
    // removal list is split at commas, so a piece holding a single blank must not upset the
    // others. Asking a 2D vector for z gives an empty text, not an error.
    const std::vector<FormatCase> cases = {
        {"float with one decimal", Var<TavikFloat>("f", 2.46f).Get(),
         [](TavikVarText& v) { v.format = "0.0"; v.prefix = "x"; v.suffix = " m"; }, "x2.5 m"},
        {"removal with a blank piece", Var<TavikString>("s", "a-b_c").Get(), [](TavikVarText& v) { v.remove = "-, ,_"; },
         "abc"},
        {"vector 3 whole", Var<TavikVector3>("v3", engine::Vector3(1, 2.5f, -3)).Get(), {}, "(1.00, 2.50, -3.00)"},
        {"vector 2 axis y", Var<TavikVector2>("v2", engine::Vector2(4, 5)).Get(),
         [](TavikVarText& v) { v.axis = TavikVarText::AxisField::y; }, "5"},
        {"vector 2 axis z", Var<TavikVector2>("v2z", engine::Vector2(4, 5)).Get(),
         [](TavikVarText& v) { v.axis = TavikVarText::AxisField::z; }, ""},
    };
    for (const FormatCase& c : cases) {
        TavikVarText* text = Label(c.variable, c.configure);
        EXPECT_EQ(Shown(text), c.expected) << c.name;
    }
}

TEST_F(TavikVarTextTest, FollowsChangesUnlessManualAndThenCountsUpOnRefresh) {
    engine::Ref<TavikInt> coins = Var<TavikInt>("coins", 10);
    TavikVarText* automatic = Label(coins.Get());
    TavikVarText* manual = Label(coins.Get(), [](TavikVarText& v) { v.callManually = true; });
    int refreshes = 0;
    manual->onRefresh.AddListener([&refreshes] { ++refreshes; });
    // Only the label marked as manual is entered in the variable's manual list; the automatic one
    // is not.
    ASSERT_EQ(coins->GetManualListeners().size(), 1u);

    coins->set_value(250);
    EXPECT_EQ(Shown(automatic), "250");
    EXPECT_EQ(Shown(manual), "10");

    // The manual label still shows 10, so the refresh counts from there up to 250.
    manual->Refresh(0, 1);
    std::vector<int> seen;
    for (int frame = 0; frame < 60; ++frame) {
        engine.StepFrame();
        seen.push_back(std::stoi(Shown(manual)));
    }
    // Together these checks describe a real count: it never falls, has begun by the first frame,
    // is unfinished at the eleventh and ends exactly on the value. A plain jump to 250 would fail
    // at seen[10].
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 10);
    EXPECT_LT(seen[10], 250);
    EXPECT_EQ(seen.back(), 250);
    // The refresh event fires repeatedly while counting, not just once at the end.
    EXPECT_GT(refreshes, 5);

    // Counting again to the same value shows it throughout.
    manual->Refresh(0, 1);
    engine.StepFrame();
    EXPECT_EQ(Shown(manual), "250");

    // A value of another type is ignored; a destroyed text leaves the manual list.
    manual->Refresh(std::any(3.5f));
    // The variable holds an int, so the float is dropped and the text stays as it was.
    EXPECT_EQ(Shown(manual), "250");
    engine::DestroyImmediate(manual->gameObject());
    // Taking the front of an empty list is undefined, so an empty list is replaced by a null
    // reference. The check passes if the entry is gone or no longer leads to a live listener.
    EXPECT_EQ(TavikAsset::AsListener(coins->GetManualListeners().empty() ? engine::Ref<engine::Object>()
                                                                          : coins->GetManualListeners().front()),
              nullptr);
}

TEST_F(TavikVarTextTest, LevelNumberChangesOnlyWhenALevelStarts) {
    data->levelNumber->set_value(7);
    engine::GameObject* object = engine::GameObject::Create("Level");
    // The object is already active, so the text component has to be there before the level label
    // is added and writes to it.
    object->AddComponent<engine::Text>();
    object->AddComponent<LevelNumberText>();
    auto* text = object->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Level 7");
    // The new number alone must not alter the label; it appears when the level start is
    // dispatched.
    data->levelNumber->set_value(8);
    EXPECT_EQ(text->text(), "Level 7");
    data->onLevelStart->Dispatch();
    EXPECT_EQ(text->text(), "Level 8");
}

}  // namespace
}  // namespace game::testing
