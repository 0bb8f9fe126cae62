/*
 * Follows floating texts from Execute to their destruction, in the world and on a canvas. The text
 * is made hidden during Execute, SetTarget and SetText then place and fill it, and the end of the
 * frame shows it and starts its animation. Plays that recycle build on the previous text of the
 * same target, adding its value and moving one offset further. The tests watch a text through
 * engine::Ref, which turns false once the object is destroyed, and they count frames of 0.02 s.
 * TextEffectsManager is static and is reset around a test.
 */
#include "feedback/FeedbackTestWorld.h"
#include "feedback/effects/TextEffectsData.h"
#include "feedback/effects/TextEffectsManager.h"
#include "core/TavikInt.h"
#include "ui/UICanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/WorldText.h"

namespace feedbacktest {
namespace {

class TextEffectsTest : public FeedbackWorld {
protected:
    TextEffectsTest() {
        game::TextEffectsManager::ResetForTests();
        entry = &AddFeedback("Hit")->Add<game::TextEffectsData>();
        soldier = engine::GameObject::Create("Soldier");
        soldier->transform()->set_position({1, 0, 2});
    }
    ~TextEffectsTest() override { game::TextEffectsManager::ResetForTests(); }

    // Plays "Hit" on the given object, or on the soldier when none is given, and returns the
    // play's data. No frame is stepped, so the text is still hidden and the caller decides when it
    // appears. The runtime is let go here, and the play goes on without it.
    std::shared_ptr<game::TextEffectsData> Show(const std::string& text, engine::GameObject* on = nullptr) {
        auto runtime = game::Feedback::Execute("Hit");
        runtime->SetTarget(on ? on : soldier).SetText(text);
        return runtime->GetFeedbackData<game::TextEffectsData>();
    }

    game::TextEffectsData* entry = nullptr;
    engine::GameObject* soldier = nullptr;
};

TEST_F(TextEffectsTest, AGeneratedWorldTextIsHiddenUntilTheEndOfTheFrameAndGoesTwoSecondsAfter) {
    // Played without a target or a string, so the entry's own defaults give the text "TextEffects"
    // and the object its name.
    auto runtime = game::Feedback::Execute("Hit");
    auto text = runtime->GetFeedbackData<game::TextEffectsData>();
    ASSERT_TRUE(text->worldText);
    engine::Ref<engine::Transform> root = text->transform;
    EXPECT_EQ(root->gameObject()->name, "Text TextEffects");
    EXPECT_EQ(text->GetString(), "TextEffects");
    EXPECT_EQ(root->localScale(), engine::Vector3(0.1f, 0.1f, 0.1f));
    EXPECT_FALSE(root->gameObject()->activeSelf());

    world.engine.StepFrame();
    EXPECT_TRUE(root->gameObject()->activeSelf());
    world.engine.StepFrames(20);  // 0.4 s: popped in, rising
    EXPECT_NEAR(root->localScale().x, 0.1f, 1e-4f);
    EXPECT_GT(root->position().y, 0.5f);
    world.engine.StepFrames(70);  // 1.8 s: fading
    // 91 frames, or 1.82 s, have passed; the text is faded but must still exist before its colour
    // is read.
    ASSERT_TRUE(root);
    EXPECT_LT(text->GetTextColor().a, 0.5f);
    // Brings the total to 103 frames, 2.06 s, just past the two seconds.
    world.engine.StepFrames(12);
    EXPECT_FALSE(root);
}

TEST_F(TextEffectsTest, RecycledTextsOfOneTargetAddUpAndMoveOnePlaceFurtherEachTime) {
    entry->recycleText = true;
    entry->positionRecycledOffset = {0, 0.5f};
    entry->faceCamera = false;
    auto first = Show("-5");
    world.engine.StepFrame();
    // Taken while the first text still exists, because showing the second destroys it.
    engine::Ref<engine::Transform> firstRoot = first->transform;
    auto second = Show("-3");
    world.engine.StepFrame();
    EXPECT_FALSE(firstRoot) << "replaced";
    EXPECT_EQ(second->GetString(), "-8");
    // One link in the chain: -5 and -3 add up to -8, and the height is one offset of 0.5.
    EXPECT_FLOAT_EQ(second->transform->position().y, 0.5f);
    auto third = Show("-2");
    world.engine.StepFrame();
    EXPECT_EQ(third->GetString(), "-10");
    // The sum carries on from -8, not from the "-3" that was passed in, and two offsets give 1.0.
    EXPECT_FLOAT_EQ(third->transform->position().y, 1.0f);

    // Another target keeps its own chain.
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto elsewhere = Show("-4", other);
    world.engine.StepFrame();
    EXPECT_EQ(elsewhere->GetString(), "-4");
    // A play on another target must not replace this one, so chains are kept apart by target.
    EXPECT_TRUE(third->transform);

    // Once the chain has ended, a new one starts from its own value.
    world.engine.StepFrames(110);
    EXPECT_FALSE(third->transform);
    auto fresh = Show("-1");
    world.engine.StepFrame();
    EXPECT_EQ(fresh->GetString(), "-1");
    // The count of offsets starts again together with the sum; otherwise the text would sit at
    // 1.5.
    EXPECT_FLOAT_EQ(fresh->transform->position().y, 0);
}

TEST_F(TextEffectsTest, WithoutAddValueAReplacingTextKeepsItsOwnString) {
    entry->recycleText = true;
    entry->addValue = false;
    Show("-5");
    world.engine.StepFrame();
    auto second = Show("-3");
    world.engine.StepFrame();
    EXPECT_EQ(second->GetString(), "-3");
}

TEST_F(TextEffectsTest, TheRotationOffsetTurnsAtEveryPlacement) {
    entry->rotationOffset = {0, 0, 10};
    entry->faceCamera = false;
    auto text = Show("x");
    // Two turns of 10 degrees have been made by the time Show returns, because the offset is added
    // again whenever the text is placed. No frame has been stepped yet.
    EXPECT_NEAR(text->transform->eulerAngles().z, 20, 1e-3f);
}

TEST_F(TextEffectsTest, AVariableTextTakesItsPrefixSuffixAndRemovals) {
    auto* coins = engine::AssetRegistry::Create<game::TavikInt>("Coins");
    coins->SetValue(1234);
    entry->tavikVar = coins;
    entry->prefix = "+";
    entry->suffix = " coins";
    // Splits at the comma into "2" and " c". From "+1234 coins" the first leaves "+134 coins" and
    // the second "+134oins"; a trimmed "c" would have left the blank in place.
    entry->remove = "2, c";
    auto text = game::Feedback::Execute("Hit")->GetFeedbackData<game::TextEffectsData>();
    // " c" keeps its blank, so only the " c" of " coins" goes.
    EXPECT_EQ(text->GetString(), "+134oins");
}

TEST_F(TextEffectsTest, ACanvasTextSitsAtTheScreenPointUnderTheMasterCanvas) {
    entry->spawnInWorld = false;
    entry->scaleFactor = 1;
    auto* canvasObject = engine::GameObject::Create("Canvas");
    // The canvas has to exist before Show, since a generated canvas text is not made without it.
    canvasObject->AddComponent<game::UICanvas>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // Moves the camera back so that the soldier at z 2 lies in front of it when projected to the
    // screen.
    AddMainCamera()->transform()->set_position({0, 0, -10});
    auto text = Show("+1");
    ASSERT_TRUE(text->canvasText);
    EXPECT_EQ(text->transform->parent(), canvas->transform());
    engine::Vector3 expected = engine::Camera::main()->WorldToScreenPoint({1, 0, 2});
    EXPECT_NEAR(text->transform->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(text->transform->position().y, expected.y, 1e-3f);
}

// A text made from a template is written like a generated one but gets no animation: it is shown
// and destroyed in one step, and the template stays.
TEST_F(TextEffectsTest, ATextMadeFromATemplateGoesWhenItIsShown) {
    engine::GameObject* authored = engine::GameObject::Create("Damage Template");
    engine::GameObject* label = engine::GameObject::Create("Label");
    // The text component sits on a child, so it has to be searched for below the template's root.
    label->transform()->SetParent(authored->transform(), false);
    label->AddComponent<engine::WorldText>();
    entry->spawnTemplate = true;
    entry->textTemplate = authored;
    auto text = Show("-7");
    ASSERT_TRUE(text->worldText);
    EXPECT_EQ(text->worldText->text, "-7");
    engine::Ref<engine::Transform> root = text->transform;
    // The play works on a copy; using the authored object itself would destroy it along with the
    // text.
    EXPECT_NE(root.Get(), authored->transform());
    EXPECT_FALSE(root->gameObject()->activeSelf());
    world.engine.StepFrame();
    EXPECT_FALSE(root);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(authored));
}

TEST_F(TextEffectsTest, AGeneratedCanvasTextNeedsTheMasterCanvas) {
    entry->spawnInWorld = false;
    auto text = Show("+1");
    EXPECT_FALSE(text->HasText());
    // The end-of-frame step must also cope with a play that has no text to show.
    world.engine.StepFrame();
}

}  // namespace
}  // namespace feedbacktest
