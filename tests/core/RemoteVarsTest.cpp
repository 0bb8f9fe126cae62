/*
 * Checks how a SmartRemote variable turns its JSON record into a value, with the records written
 * straight into the static allRemoteVariables map instead of being downloaded. A variable loads
 * when MakeVar creates it, and again on Load() or when OnRemoteVariablesUpdate is invoked, so a
 * record or stored value has to be in place before the load that should see it. The result shows
 * in up to three places, which the tests compare: the variable's value, the PlayerPrefs key made
 * of `TavikVar` and the name, and the text in myRemoteVariables. A stored value that is still a
 * candidate wins over a draw, and a list with one unreadable element is refused as a whole.
 */
#include "CoreTestWorld.h"

#include "core/TavikBool.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"
#include "core/TavikLevelState.h"
#include "core/TavikSceneReference.h"
#include "core/TavikValueJson.h"
#include "core/TavikVector2.h"

#include "engine/core/Random.h"

#include <set>

namespace game::testing {
namespace {

using Type = TavikAsset::TavikVarType;
using engine::PlayerPrefs;

class RemoteVarsTest : public CoreTestWorld {
protected:
    // Replaces a record that the name already has, which lets a loop configure the same name
    // again.
    static void Configure(const std::string& name, const std::string& record) {
        RemoteVariablesManager::allRemoteVariables[name] = record;
    }
};

TEST_F(RemoteVarsTest, BeforeAnyConfigurationTheDefaultIsKeptAndRecorded) {
    auto* var = MakeVar<TavikInt>("Speed", Type::SmartRemote);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Remote values not found for Speed"));
    EXPECT_EQ(var->value(), 0);
    // The value in use is reported even when no record was found.
    EXPECT_EQ(RemoteVariablesManager::myRemoteVariables["Speed"], "0");
}

TEST_F(RemoteVarsTest, AStoredCandidateIsKeptWithoutADraw) {
    PlayerPrefs::SetInt("TavikVarSpeed", 7);
    auto* var = MakeVar<TavikInt>("Speed", Type::SmartRemote);
    Configure("Speed", R"({"values":[3,7]})");
    // A draw would move the generator on, so an equal seed afterwards shows that the 7 was kept
    // without one.
    const int seedBefore = engine::Random::seed();
    // The variable was made before its record existed; the event makes it load again.
    RemoteVariablesManager::OnRemoteVariablesUpdate.Invoke();
    EXPECT_EQ(var->value(), 7);
    EXPECT_EQ(engine::Random::seed(), seedBefore);
    EXPECT_EQ(var->remoteValues, (std::vector<int>{3, 7}));
    // The candidates are written back in the same form in which the record came.
    EXPECT_EQ(var->GetRemoteVariable(), R"({"values":[3,7]})");
}

TEST_F(RemoteVarsTest, AStoredValueNoLongerListedIsResetAndDrawnAnew) {
    PlayerPrefs::SetInt("TavikVarSpeed", 9);
    auto* var = MakeVar<TavikInt>("Speed", Type::SmartRemote);
    var->debug = true;
    // The stored 9 is not among 3 and 7, so it has to be given up and one of the two drawn.
    Configure("Speed", R"({"values":[3,7]})");
    var->Load();
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Info, "Resetting Speed"));
    // Either candidate may come up, so the store and the report are compared with the one that was
    // drawn, not with a fixed number.
    EXPECT_TRUE(var->value() == 3 || var->value() == 7);
    EXPECT_EQ(PlayerPrefs::GetInt("TavikVarSpeed"), var->value());
    EXPECT_EQ(RemoteVariablesManager::myRemoteVariables["Speed"], std::to_string(var->value()));
}

TEST_F(RemoteVarsTest, TheDrawIsUniformOverEveryCandidate) {
    Configure("Pick", R"({"values":[10,20,30]})");
    std::set<int> drawn;
    // With equal chances, one of the three stays undrawn in 60 rounds with a probability of at
    // most 3 * (2/3)^60, less than one in ten billion.
    for (int i = 0; i < 60; ++i) {
        // A stored candidate is kept without a draw, so without this line every round would repeat
        // the first result.
        PlayerPrefs::DeleteKey("TavikVarPick");
        auto* var = MakeVar<TavikInt>("Pick", Type::SmartRemote);
        drawn.insert(var->value());
        EXPECT_EQ(PlayerPrefs::GetInt("TavikVarPick"), var->value());
    }
    // The full set shows that the first and the last candidate are both within the range of the
    // draw.
    EXPECT_EQ(drawn, (std::set<int>{10, 20, 30}));
}

TEST_F(RemoteVarsTest, EmptyCandidatesRemoveTheKeyAndKeepTheStoredValue) {
    PlayerPrefs::SetInt("TavikVarSpeed", 9);
    Configure("Speed", R"({"values":[]})");
    auto* var = MakeVar<TavikInt>("Speed", Type::SmartRemote);
    EXPECT_FALSE(PlayerPrefs::HasKey("TavikVarSpeed"));
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "No values for Speed"));
    // The 9 was read before the key was removed, so the variable still holds it while the store no
    // longer does.
    EXPECT_EQ(var->value(), 9);
}

TEST_F(RemoteVarsTest, UnreadableCandidatesAreLoggedAndTheStoreIsUntouched) {
    PlayerPrefs::SetInt("TavikVarSpeed", 9);
    // The 1 is a valid candidate, yet the text beside it makes the whole list unreadable and
    // nothing is drawn.
    Configure("Speed", R"({"values":[1,"two"]})");
    auto* var = MakeVar<TavikInt>("Speed", Type::SmartRemote);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Remote values of Speed are not readable"));
    EXPECT_EQ(PlayerPrefs::GetInt("TavikVarSpeed"), 9);
    // Unlike with an empty list, the stored 9 stays in the store but does not become the value.
    EXPECT_EQ(var->value(), 0);
}

TEST_F(RemoteVarsTest, ACandidateNestedDeepIsRefusedWithoutOverflowingTheStack) {
    // 200000 levels: code that calls itself once per level would run out of stack here, so the
    // depth must be refused before that.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(ValueJson::ArrayMember("{\"values\":[" + deep + "]}", "values"));
    EXPECT_FALSE(ValueJson::Member("{\"value\":" + deep + "}", "value"));

    PlayerPrefs::SetInt("TavikVarSpeed", 9);
    // The list starts with a usable 1, so the refusal can come only from the nested element after
    // it.
    Configure("Speed", "{\"values\":[1," + deep + "]}");
    auto* var = MakeVar<TavikInt>("Speed", Type::SmartRemote);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Remote values of Speed are not readable"));
    EXPECT_EQ(PlayerPrefs::GetInt("TavikVarSpeed"), 9);
    EXPECT_EQ(var->value(), 0);
}

TEST_F(RemoteVarsTest, SavedVariablesIgnoreTheConfiguration) {
    Configure("Speed", R"({"values":[3]})");
    auto* var = MakeVar<TavikInt>("Speed", Type::SmartSaved);
    EXPECT_EQ(var->value(), 0);
    // count() looks without inserting; the index operator would itself create the entry that must
    // be absent.
    EXPECT_EQ(RemoteVariablesManager::myRemoteVariables.count("Speed"), 0u);
}

TEST_F(RemoteVarsTest, CandidateFormsPerValueKind) {
    Configure("Flag", R"({"values":[true]})");
    Configure("State", R"({"values":["Menu"]})");
    // A vector is an object with one number per component, while an enumeration is given by its
    // enumerator's name.
    Configure("Offset", R"({"values":[{"x":1.5,"y":-2}]})");
    Configure("Scene", R"({"values":[{"scenePath":"Levels/B","sceneName":"B"}]})");
    EXPECT_TRUE(MakeVar<TavikBool>("Flag", Type::SmartRemote)->value());
    EXPECT_EQ(MakeVar<TavikGameState>("State", Type::SmartRemote)->value(), GameState::Menu);
    EXPECT_EQ(MakeVar<TavikVector2>("Offset", Type::SmartRemote)->value(), engine::Vector2(1.5f, -2));
    auto* scene = MakeVar<TavikSceneReference>("Scene", Type::SmartRemote);
    EXPECT_EQ(scene->value().ScenePath(), "Levels/B");
    EXPECT_EQ(scene->value().SceneName(), "");
    // A scene is stored as its path alone.
    EXPECT_EQ(PlayerPrefs::GetString("TavikVarScene"), "Levels/B");
    EXPECT_EQ(RemoteVariablesManager::myRemoteVariables["Flag"], "True");
    EXPECT_EQ(RemoteVariablesManager::myRemoteVariables["State"], "Menu");
    // The report gives vector components with two decimals: 1.5 becomes 1.50.
    EXPECT_EQ(RemoteVariablesManager::myRemoteVariables["Offset"], "(1.50, -2.00)");
    EXPECT_EQ(RemoteVariablesManager::myRemoteVariables["Scene"], "");
}

TEST_F(RemoteVarsTest, AnEnumerationTakesTheNumbersOfItsEnumeratorsOnly) {
    // A number is accepted if it names an enumerator: here 3 stands for Menu, and 1 below for
    // Ongoing.
    Configure("State", R"({"values":[3]})");
    Configure("Level", R"({"values":[1]})");
    EXPECT_EQ(MakeVar<TavikGameState>("State", Type::SmartRemote)->value(), GameState::Menu);
    EXPECT_EQ(MakeVar<TavikLevelState>("Level", Type::SmartRemote)->value(), LevelState::Ongoing);
    // The store gets the name even though the record gave a number.
    EXPECT_EQ(PlayerPrefs::GetString("TavikVarState"), "Menu");

    // A number that names nothing would be saved and then never read back.
    for (const char* record : {R"({"values":[7]})", R"({"values":["Menu",-1]})"}) {
        SCOPED_TRACE(record);
        PlayerPrefs::DeleteKey("TavikVarOdd");
        // Both rounds look for the same message, so the one from the first must not satisfy the
        // second. The second record also begins with a valid name, which does not save the list.
        engine.log().Clear();
        Configure("Odd", record);
        auto* var = MakeVar<TavikGameState>("Odd", Type::SmartRemote);
        EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Remote values of Odd are not readable"));
        EXPECT_FALSE(PlayerPrefs::HasKey("TavikVarOdd"));
        EXPECT_EQ(var->value(), GameState::Playing);
    }
}

TEST_F(RemoteVarsTest, ASecondLoadReplacesTheWholeMap) {
    Configure("Old", R"({"values":[1]})");
    // The assignment drops the record for `Old`, so a variable of that name must find nothing
    // rather than the earlier 1.
    RemoteVariablesManager::allRemoteVariables = {{"New", R"({"values":[2]})"}};
    auto* var = MakeVar<TavikInt>("Old", Type::SmartRemote);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Error, "Remote values not found for Old"));
    EXPECT_EQ(var->value(), 0);
}

}  // namespace
}  // namespace game::testing
