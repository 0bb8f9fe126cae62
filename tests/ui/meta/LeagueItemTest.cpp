/*
 * Checks how one LeagueItem row turns its place in the league into texts, images and a division
 * material. The fixture wires up a row by hand, and the tests call SetRank with the row's index,
 * the number of rows, the index reached so far and a reward, then read the row's parts back. Time
 * is stepped where a scale animation has to finish first.
 */
#include "../UITestWorld.h"

#include "ui/meta/LeagueItem.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A division row: rank and reward texts, four images and one material per division.
class LeagueItemTest : public UITestWorld {
protected:
    LeagueItemTest() {
        engine::RectTransform* row = AddRect("Row", canvasObject->transform(), {}, {1000, 100});
        item = row->gameObject()->AddComponent<LeagueItem>();
        auto text = [&](const char* name) {
            return engine::Ref<engine::Text>(
                AddRect(name, row->transform(), {}, {100, 100})->gameObject()->AddComponent<engine::Text>());
        };
        auto image = [&](const char* name) {
            return engine::Ref<engine::Image>(
                AddRect(name, row->transform(), {}, {100, 100})->gameObject()->AddComponent<engine::Image>());
        };
        item->rankNumber = text("Rank");
        item->rewardText = text("Reward");
        item->background = image("Background");
        item->foreground = image("Foreground");
        item->hiddenFront = image("Hidden Front");
        item->completed = image("Completed");
        item->completed->gameObject()->SetActive(false);
        // The red of _ColorB is 0.1, 0.2 and 0.3, so the background's colour tells which
        // division's material it came from.
        for (int i = 0; i < 3; ++i) {
            auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
            material->SetColor("_ColorB", {0.1f * static_cast<float>(i + 1), 0, 0, 1});
            item->materials.push_back(material);
        }
    }

    LeagueItem* item = nullptr;
};

TEST_F(LeagueItemTest, ARowShowsItsRankRewardAndDivision) {
    item->SetRank(4, 10, 4, 1500);
    // Ranks count down from the number of rows: index 4 of 10 shows 10 - 4 = 6.
    EXPECT_EQ(item->rankNumber->text(), "6");
    EXPECT_EQ(item->reward, 1500);
    EXPECT_EQ(item->rewardText->text(), "1.5K");
    EXPECT_EQ(item->foreground->material(), item->materials[1]);  // 4 / 3 per division
    EXPECT_FLOAT_EQ(item->background->color().r, 0.2f);
    EXPECT_FALSE(item->hiddenFront->gameObject()->activeSelf());
    EXPECT_FALSE(item->isCompleted);
    EXPECT_TRUE(item->hasInit);
    engine.StepSeconds(0.3f);
    EXPECT_NEAR(item->transform()->localScale().x, 1.2f, 1e-4f);

    // A reward of -1 leaves the earlier 1500 in place. Index 9 gives division 9 / 3 = 3, one past
    // the three materials, so the last one is used.
    item->SetRank(9, 10, 4, -1);  // the last row
    EXPECT_EQ(item->reward, 1500);
    EXPECT_EQ(item->foreground->material(), item->materials.back());
    EXPECT_TRUE(item->hiddenFront->gameObject()->activeSelf());
}

TEST_F(LeagueItemTest, RowsBelowTheDivisionAreCompletedAndResetBringsThemBack) {
    // Index 1 lies below 4, so the row counts as completed: its texts give way to the completed
    // image, which scales to 1.
    item->SetRank(1, 10, 4, 100);
    EXPECT_TRUE(item->isCompleted);
    EXPECT_FALSE(item->rankNumber->gameObject()->activeSelf());
    EXPECT_FALSE(item->rewardText->gameObject()->activeSelf());
    EXPECT_TRUE(item->completed->gameObject()->activeSelf());
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(item->completed->transform()->localScale().x, 1, 1e-3f);

    item->Reset();
    EXPECT_FALSE(item->isCompleted);
    EXPECT_TRUE(item->rankNumber->gameObject()->activeSelf());
    EXPECT_FALSE(item->completed->gameObject()->activeSelf());
}

TEST_F(LeagueItemTest, WithoutMaterialsTheForegroundKeepsItsOwn) {
    // With an empty list there is no material to pick, and a divisionPerColor of 0 cannot be
    // divided by. SetRank has to get past both and leave the foreground alone.
    item->materials.clear();
    const auto own = item->foreground->material();
    item->divisionPerColor = 0;
    item->SetRank(5, 10, 0, -1);
    EXPECT_EQ(item->foreground->material(), own);
}

}  // namespace
}  // namespace game::testing
