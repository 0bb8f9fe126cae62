/*
 * Tests game::BlinkData, which shows a colour on a target's renderers for a while and then puts
 * the old colours back. Tests edit entry, the data of the "Hit" feedback, and call Blink, which
 * executes the feedback by name and gives it the target. Colours are read from the renderer's own
 * material after stepping frames, while RendererEffectsManager holds the initial colours that a
 * restore needs. The target has a child whose material lacks the emission property, so partial
 * matches are covered as well.
 */
#include "feedback/FeedbackTestWorld.h"
#include "feedback/effects/BlinkData.h"
#include "feedback/effects/RendererEffectsManager.h"

#include "engine/render/MeshRenderer.h"

namespace feedbacktest {
namespace {

// Differs from the red and green used by the blinks, so a restored colour cannot be mistaken for a
// lit one.
const engine::Color kRest(0.1f, 0.2f, 0.3f, 1);

class BlinkTest : public FeedbackWorld {
protected:
    BlinkTest() {
        target = engine::GameObject::Create("Soldier");
        body = target->AddComponent<engine::MeshRenderer>();
        // Kept by the fixture so a test can check that a blink leaves the shared material
        // unchanged.
        shared = MakeMaterial({"_Color", "_EmissionColor"}, kRest);
        body->set_sharedMaterial(shared);
        engine::GameObject* hat = engine::GameObject::Create("Hat");
        hat->transform()->SetParent(target->transform());
        // Has no "_EmissionColor", so a blink of that property must pass over the hat.
        hat->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(MakeMaterial({"_Color"}, kRest));
        entry = &AddFeedback("Hit")->Add<game::BlinkData>();
        entry->color = engine::Color::red();
    }

    engine::Color BodyColor(const std::string& property = "_EmissionColor") { return body->material()->GetColor(property); }
    void Blink(const std::string& name = "Hit") { game::Feedback::Execute(name)->SetTarget(target); }

    engine::GameObject* target = nullptr;
    engine::MeshRenderer* body = nullptr;
    std::shared_ptr<engine::Material> shared;
    game::BlinkData* entry = nullptr;
};

TEST_F(BlinkTest, ABlinkShowsItsColourOnTheTargetsOwnMaterialsAndRestoresIt) {
    Blink();
    world.engine.StepFrame();
    EXPECT_EQ(BodyColor(), engine::Color::red());
    EXPECT_TRUE(body->material()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(shared->GetColor("_EmissionColor"), kRest) << "the shared material is left alone";
    EXPECT_EQ(BodyColor("_Color"), kRest);
    // 12 frames make 0.24 s, by which time the default blink has ended.
    world.engine.StepFrames(11);
    EXPECT_EQ(BodyColor(), kRest);
    // The hat lacks the property: recorded with no colours, never changed.
    const auto* record = game::RendererEffectsManager::Find(target);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->initialColors.size(), 2u);
    EXPECT_TRUE(record->initialColors[1].second.empty());
}

TEST_F(BlinkTest, AnEmptyPropertyBlinksTheMainColourAndOnlyTheFirstRendererWithoutChildren) {
    // A single space counts as no name, and the blink falls back to "_Color".
    entry->propertyName = " ";
    entry->blinkChildrenRenderers = false;
    Blink();
    world.engine.StepFrame();
    EXPECT_EQ(BodyColor("_Color"), engine::Color::red());
    EXPECT_EQ(target->transform()->GetChild(0)->GetComponent<engine::MeshRenderer>()->material()->GetColor("_Color"), kRest);
}

TEST_F(BlinkTest, ASecondBlinkRestartsFromTheColoursOfTheFirst) {
    auto* second = AddFeedback("Heal");
    auto& green = second->Add<game::BlinkData>();
    green.color = engine::Color::green();
    green.duration = 0.4f;
    Blink();
    world.engine.StepFrames(3);
    Blink("Heal");
    world.engine.StepFrame();
    EXPECT_EQ(BodyColor(), engine::Color::green());
    // 16 frames after the first blink its own end would be due, but the second has run only 0.26
    // of its 0.4 s and must stay green.
    world.engine.StepFrames(12);
    EXPECT_EQ(BodyColor(), engine::Color::green()) << "the first blink's end no longer runs";
    world.engine.StepFrames(10);
    // Back to the resting colour, not to red: the second blink did not take the first one's lit
    // colour as its initial colour.
    EXPECT_EQ(BodyColor(), kRest);
}

struct ClockCase {
    const char* name;
    bool realTime;
    bool ends;
};

class BlinkClockTest : public BlinkTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(BlinkClockTest, OnlyARealTimeBlinkRunsWhileTimeIsStopped) {
    entry->timeScaleIndependent = GetParam().realTime;
    engine::Time::set_timeScale(0);
    Blink();
    world.engine.StepFrames(20);
    // With the clock stopped a game-time blink still lights up but cannot end, so it stays red;
    // the real-time one has ended after 0.4 s.
    EXPECT_EQ(BodyColor(), GetParam().ends ? kRest : engine::Color::red());
}

// The last argument names each case in the test output, so a name must be unique and limited to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Clocks, BlinkClockTest,
                         ::testing::Values(ClockCase{"GameTime", false, false}, ClockCase{"RealTime", true, true}),
                         [](const ::testing::TestParamInfo<ClockCase>& param) { return std::string(param.param.name); });

TEST_F(BlinkTest, AMultipleBlinkHoldsTwoIntervalsThenAlternates) {
    entry->multipleBlinks = true;
    entry->duration = 0.3f;
    // Finer frames put five samples in each 0.05 s interval, enough to tell one toggle from the
    // next.
    world.engine.set_frameTime(0.01f);
    Blink();
    std::string lit;
    for (int frame = 0; frame < 32; ++frame) {
        world.engine.StepFrame();
        // One character a frame, '#' for lit, gives a pattern close to ten '#', five '.', five
        // '#', five '.', five '#', then '.' after 0.3 s.
        lit += BodyColor() == engine::Color::red() ? '#' : '.';
    }
    // 0.01 s frames, 0.05 s toggles: about ten lit frames, then five of each.
    EXPECT_EQ(lit.substr(0, 9), "#########");
    EXPECT_NE(lit.find("....."), std::string::npos);
    // Searching from the first dark frame proves that the colour comes back on, which a single
    // long blink would not do.
    EXPECT_NE(lit.find('#', lit.find('.')), std::string::npos) << lit;
    EXPECT_EQ(lit.back(), '.');
}

TEST_F(BlinkTest, WithoutRenderersTheBlinkLogsAndDoesNothing) {
    engine::GameObject* empty = engine::GameObject::Create("Empty");
    game::Feedback::Execute("Hit")->SetTarget(empty);
    world.engine.StepFrame();
    EXPECT_TRUE(world.engine.log().Contains(engine::LogLevel::Error, "No renderers found for Blink feedback."));
}

TEST_F(BlinkTest, ClonesFillTheirOwnRendererList) {
    auto runtime = game::Feedback::Execute("Hit");
    runtime->SetTarget(target);
    // Two renderers, the body and the hat, are stored in the running copy, while the list in the
    // feedback's own entry stays empty.
    EXPECT_EQ(runtime->GetFeedbackData<game::BlinkData>()->renderers.size(), 2u);
    EXPECT_TRUE(entry->renderers.empty());
    runtime->SetRenderer(body);
    // Setting one renderer replaces the list: the count is 1, not 3.
    EXPECT_EQ(runtime->GetFeedbackData<game::BlinkData>()->renderers.size(), 1u);
}

}  // namespace
}  // namespace feedbacktest
