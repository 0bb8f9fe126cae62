/*
 * Checks the feedback assets against the list of names in kPlayedNames, then plays them on a plain
 * target and looks at what they leave in the log and in the material's colours. The fixture resets
 * the feedback state and registers the content before it fetches the game data, which the tests
 * then read. A last test looks at how the Trophies currency is paired with its level currency.
 */
#include "content/ContentTestWorld.h"

#include "core/GameData.h"
#include "feedback/Feedback.h"
#include "feedback/FeedbackObject.h"
#include "feedback/currency/Currency.h"
#include "feedback/currency/CurrencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <typeindex>

namespace content::testing {
namespace {

class FeedbackContentTest : public ::testing::Test {
protected:
    FeedbackContentTest() {
        ResetFrameworkStatics();
        game::Feedback::ResetForTests();
        game::RegisterStartupHooks();
        Register();
        data = game::GameData::Instance();
    }
    // Clears the feedback state again so that nothing carries over to the next test. This body
    // runs before the members are destroyed, so the test engine still exists while the reset
    // happens.
    ~FeedbackContentTest() override { game::Feedback::ResetForTests(); }

    engine::testing::TestEngine engine;
    game::GameData* data = nullptr;
};

// Every name the game's code plays.
const char* const kPlayedNames[] = {
    "Pickup", "Pickup_Player", "Chest", "Gate", "Shoot", "Shoot_Player", "Captain_Merge", "Captain_Merge_Player",
    "Captain_Upgrade", "Captain_Upgrade_Player", "Death", "Death_Player", "Hit", "Hit_Player", "Building_TakeOver",
    "Building_Up", "Building_Down", "Building_Neutral", "Building_Upgrade", "Victory", "Victory_Reset", "Time_Stop",
    "Time_Resume", "UI_Rank_Up", "Land", "Jump", "Finish"};

// The match is checked in one direction: a played name without an asset fails, while an asset
// missing from the list is accepted.
TEST_F(FeedbackContentTest, EveryPlayedNameHasAnAssetWhoseEntriesAreOfDistinctKinds) {
    ASSERT_NE(data, nullptr);
    std::set<std::string> names;
    for (const engine::Ref<game::FeedbackObject>& asset : data->feedbacks) {
        ASSERT_TRUE(asset);
        // insert reports false in second when the name is already in the set, so the later of two
        // assets with the same name is the one that fails.
        EXPECT_TRUE(names.insert(asset->name).second) << "two assets named " << asset->name;
        std::set<std::type_index> kinds;
        for (const auto& entry : asset->feedbacks) {
            ASSERT_TRUE(entry) << asset->name;
            // typeid is applied to the entry itself, not to its handle, so the set compares the
            // entries' concrete classes. The set is new for each asset: two assets may share a
            // kind, one asset may not repeat it.
            EXPECT_TRUE(kinds.insert(std::type_index(typeid(*entry))).second) << asset->name << " lists a kind twice";
        }
        EXPECT_FALSE(asset->feedbacks.empty()) << asset->name;
    }
    for (const char* name : kPlayedNames) EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(FeedbackContentTest, EveryAssetPlaysOnATargetWithoutAnError) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->AddComponent<engine::MeshRenderer>();
    // Remembers how long the log already is, so that errors logged earlier, during set-up, are not
    // blamed on the feedbacks.
    const size_t before = engine.log().Entries().size();
    for (const char* name : kPlayedNames) {
        game::Feedback::Execute(name)->SetTarget(target).SetText("-1");
        // Just one frame separates the plays, so longer feedbacks overlap on the same target. The
        // 120 frames after the loop give their later parts time to run and log.
        engine.StepFrame();
    }
    engine.StepFrames(120);
    std::vector<engine::LogEntry> entries = engine.log().Entries();
    for (size_t i = before; i < entries.size(); ++i)
        EXPECT_NE(entries[i].level, engine::LogLevel::Error) << entries[i].message;
    // Time_Stop is among the names played above, so Time_Resume is played once more and given 40
    // frames before the test ends.
    game::Feedback::Execute("Time_Resume");
    engine.StepFrames(40);
}

// A hit flashes a tower, and its team colour still reads through: a lit red stays red.
TEST_F(FeedbackContentTest, AHitFlashBrightensWithoutWashingTheColourOut) {
    engine::GameObject* tower = engine::GameObject::Create("Tower");
    auto* renderer = tower->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Universal Render Pipeline/Lit"));
    material->SetColor("_BaseColor", engine::Color(0.85f, 0.2f, 0.2f, 1));
    material->SetColor("_EmissionColor", engine::Color::black());
    renderer->set_sharedMaterial(material);
    // Both names run on the same tower. The check for black emission at the end of each pass also
    // guarantees that the next one starts without a leftover glow.
    for (const char* name : {"Hit", "Captain_Merge"}) {
        SCOPED_TRACE(name);
        game::Feedback::Execute(name)->SetTarget(tower);
        engine.StepFrame();
        const engine::Color base = renderer->material()->GetColor("_BaseColor");
        const engine::Color glow = renderer->material()->GetColor("_EmissionColor");
        EXPECT_GT(glow.r + glow.g + glow.b, 0.3f) << "the flash shows";
        // Lit at full strength, the flashed colour keeps its hue apart from white.
        const engine::Color lit(std::min(base.r + glow.r, 1.0f), std::min(base.g + glow.g, 1.0f), std::min(base.b + glow.b, 1.0f));
        EXPECT_GT(lit.r - std::max(lit.g, lit.b), 0.3f);
        engine.StepFrames(30);
        EXPECT_EQ(renderer->material()->GetColor("_EmissionColor"), engine::Color::black()) << "and it ends";
    }
}

TEST_F(FeedbackContentTest, TrophiesHaveALevelTwin) {
    game::Currency* trophies = game::CurrencyManager::GetCurrency("Trophies");
    ASSERT_NE(trophies, nullptr);
    // The variable and the level currency are asserted fatally because the lines below dereference
    // them.
    ASSERT_TRUE(trophies->tavikVar);
    ASSERT_TRUE(trophies->levelCurrency);
    EXPECT_EQ(trophies->levelCurrency->name, "Trophies_Level");
    EXPECT_TRUE(trophies->levelCurrency->IsLevelCurrency());
    EXPECT_EQ(trophies->tavikVar->type, game::TavikAsset::TavikVarType::SmartSaved);
}

}  // namespace
}  // namespace content::testing
