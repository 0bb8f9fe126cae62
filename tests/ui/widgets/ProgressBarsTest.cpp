/*
 * Checks the level strip, the level sliders and the health bar: what each shows at once and what
 * it reaches after a given time. Every bar is built inactive, wired to its parts and then switched
 * on, because it reads them when it initialises. Tests change shared data or call the bar, step
 * the engine and compare slider values or the fill's width. The strip also needs an active theme
 * whose button material has a grey setting, which the fixture provides.
 */
#include "../UITestWorld.h"

#include "core/TavikFloat.h"
#include "ui/views/UITheme.h"
#include "ui/widgets/HealthBar.h"
#include "ui/widgets/LevelProgression.h"
#include "ui/widgets/OverallProgression.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class ProgressBarsTest : public UITestWorld {
protected:
    ProgressBarsTest() {
        // A minimal shader with just the float that the strip test reads back from each square's
        // background.
        engine::Shader::Description greyable;
        greyable.name = "Test/Greyable";
        greyable.properties = {{"_Grayscale", engine::ShaderPropertyType::Float, {}}};
        theme = engine::AssetRegistry::Create<UITheme>("Theme");
        theme->UIButtonMaterial = std::make_shared<engine::Material>(engine::Shader::Register(greyable));
        theme->Activate();
    }

    // A level square template: background, enabled background, tick, gift and a label.
    engine::GameObject* SquareTemplate() {
        engine::RectTransform* square = AddRect("Square", canvasObject->transform(), {}, {100, 100});
        // The template itself stays inactive. Apart from the background and the label its parts
        // are off as well, so a tick or gift seen active in a test was switched on by the strip.
        square->gameObject()->SetActive(false);
        AddRect("Background", square->transform(), {}, {100, 100})->gameObject()->AddComponent<engine::Image>();
        AddRect("Enabled Background", square->transform(), {}, {100, 100})->gameObject()->SetActive(false);
        AddRect("Tick", square->transform(), {}, {50, 50})->gameObject()->SetActive(false);
        AddRect("Gift", square->transform(), {}, {50, 50})->gameObject()->SetActive(false);
        AddRect("Label", square->transform(), {}, {80, 80})->gameObject()->AddComponent<engine::Text>();
        return square->gameObject();
    }

    OverallProgression* Strip(int zone, int level) {
        // Zone size and level are set before the strip wakes, since its squares are made from
        // them.
        data->zoningLevelsCount->set_value(zone);
        data->levelNumber->set_value(level);
        engine::RectTransform* strip = AddRect("Strip", canvasObject->transform(), {0, 500}, {100, 120});
        strip->gameObject()->SetActive(false);
        AddRect("Row", strip->transform(), {}, {950, 120})->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        // The fill starts with no width, so any width measured later comes from its animation.
        fill = AddRect("Fill", strip->transform(), {}, {0, 20});
        auto* progression = strip->gameObject()->AddComponent<OverallProgression>();
        progression->levelSquareTemplate = engine::Ref<engine::GameObject>(SquareTemplate());
        progression->fillRect = engine::Ref<engine::RectTransform>(fill);
        strip->gameObject()->SetActive(true);
        // Lets the layout group place the squares before a test reads their positions.
        engine.StepFrames(2);
        return progression;
    }

    static engine::Slider* MakeSlider(engine::Transform* parent) {
        return AddRect("Slider", parent, {}, {300, 40})->gameObject()->AddComponent<engine::Slider>();
    }

    UITheme* theme = nullptr;
    engine::RectTransform* fill = nullptr;
};

TEST_F(ProgressBarsTest, TheLevelStripShowsTheCurrentZone) {
    // With five levels to a zone, level 7 falls in the second zone, which runs from 6 to 10. Level
    // 7 itself is therefore the square at index 1.
    OverallProgression* strip = Strip(5, 7);
    const auto& squares = strip->levels();
    // Stops the test here if the count is wrong, because the squares are indexed below.
    ASSERT_EQ(squares.size(), 5u);
    std::vector<std::string> labels;
    for (const LevelSquare& square : squares) labels.push_back(square.text->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"6", "7", "8", "9", "10"}));
    // Level 6 is already finished, so its tick takes the place of its number.
    EXPECT_TRUE(squares[0].tick->activeSelf());
    EXPECT_FALSE(squares[0].text->gameObject()->activeSelf());
    EXPECT_FALSE(squares[1].tick->activeSelf());
    EXPECT_FLOAT_EQ(squares[1].rectTransform->transform()->localScale().x, 1.2f);
    std::vector<float> grey;
    for (const LevelSquare& square : squares) grey.push_back(square.background->material()->GetFloat("_Grayscale"));
    // Finished and current squares keep their colour and later ones are grey. The differing values
    // also show that the squares do not share one material setting.
    EXPECT_EQ(grey, (std::vector<float>{0, 0, 1, 1, 1}));

    // The fill waits 0.2 s, then grows to the current square over 0.2 s.
    const float target = squares[1].rectTransform->anchoredPosition().x;
    engine.StepSeconds(0.2f);
    // The frames stepped while building the strip already used up part of the wait, so a little
    // growth is allowed: up to a fifth of the target.
    EXPECT_LT(fill->sizeDelta().x, target * 0.2f);
    engine.StepSeconds(0.22f);
    EXPECT_NEAR(fill->sizeDelta().x, target, 1e-3f);
}

TEST_F(ProgressBarsTest, TheLastSquareOfTheZoneCarriesTheGiftAndTheWidthFollowsTheZone) {
    // Level 5 of 5 is both the current level and the last of its zone, so one square shows the
    // enlarged scale and the gift together.
    OverallProgression* strip = Strip(5, 5);
    const LevelSquare& last = strip->levels().back();
    EXPECT_TRUE(last.gift->activeSelf());
    EXPECT_FALSE(last.background->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(last.rectTransform->transform()->localScale().x, 1.2f);

    // These widths fit 100 per square plus 100, held at 950: one level gives 200, four give 500,
    // and ten would give 1100 but stop at the limit.
    for (auto [zone, width] : {std::pair{1, 200.0f}, std::pair{4, 500.0f}, std::pair{10, 950.0f}}) {
        data->zoningLevelsCount->set_value(zone);
        // Called again on the same strip, so this also covers replacing squares that were spawned
        // earlier.
        strip->SpawnLevels();
        EXPECT_FLOAT_EQ(strip->GetComponent<engine::RectTransform>()->sizeDelta().x, width) << zone;
    }
}

TEST_F(ProgressBarsTest, LevelSlidersFollowTheirVariableAtTheirSpeed) {
    engine::Ref<TavikFloat> progress = Var<TavikFloat>("progress", 0.0f);
    engine::GameObject* object = AddRect("Progress", canvasObject->transform(), {}, {300, 40})->gameObject();
    object->SetActive(false);
    auto* bars = object->AddComponent<LevelProgression>();
    engine::Slider* slider = MakeSlider(object->transform());
    bars->sliders.push_back({true, engine::Ref<engine::Slider>(slider), progress});
    object->SetActive(true);
    // The variable jumps to 1 but the slider follows at about 1 per second: near 0.5 after half a
    // second and exactly 1 after 1.02 s.
    progress->set_value(1);
    engine.StepSeconds(0.5f);
    EXPECT_NEAR(slider->value(), 0.5f, 0.03f);
    engine.StepSeconds(0.52f);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    data->onLevelStart->Dispatch();
    // A level start puts the slider back to 0 at once, even though the variable still holds 1.
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(ProgressBarsTest, AHealthBarShowsOnTheFirstHitAndTrailsBehind) {
    engine::GameObject* object = AddRect("Health", canvasObject->transform(), {}, {300, 40})->gameObject();
    object->SetActive(false);
    auto* bar = object->AddComponent<HealthBar>();
    // No character exists in this test, so the bar takes its values from SetValue alone.
    bar->characterControllerBind = false;
    bar->instantFillSlider = engine::Ref<engine::Slider>(MakeSlider(object->transform()));
    bar->fillSlider = engine::Ref<engine::Slider>(MakeSlider(object->transform()));
    object->SetActive(true);
    EXPECT_FALSE(object->activeSelf());  // hidden while full

    bar->SetValue(80);
    EXPECT_TRUE(object->activeSelf());
    // A value of 80 reads as 0.8, so the bar measures against a full value of 100.
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
    // The trailing slider holds near full for the first 0.3 s after the hit, then has dropped to
    // 0.8 by 0.82 s.
    engine.StepSeconds(0.3f);
    EXPECT_NEAR(bar->fillSlider->value(), 1, 0.02f);
    engine.StepSeconds(0.52f);
    EXPECT_FLOAT_EQ(bar->fillSlider->value(), 0.8f);

    bar->SetValue(0);
    // An empty bar hides at once, without waiting for the trailing slider.
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace game::testing
