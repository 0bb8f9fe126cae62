/*
 * Drives a particle feedback entry from Execute to the spawned system's end. The fixture registers
 * a detached template and adds an entry naming it to the feedback "Hit"; a test adjusts entry or
 * template first, then calls Execute. The play's own data is fetched from the returned runtime and
 * gives access to the spawned system. That system exists as soon as Execute returns, but
 * placement, sorting order and the start of playing are checked after a StepFrame, because they
 * happen at the end of the frame.
 */
#include "feedback/FeedbackTestWorld.h"
#include "feedback/effects/ParticleEffectsData.h"

#include "engine/core/Asset.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace feedbacktest {
namespace {

class ParticleEffectsTest : public FeedbackWorld {
protected:
    ParticleEffectsTest() {
        AddGameManager();
        particleTemplate = engine::GameObject::CreateDetached("Sparks");
        // A scale other than 1 makes the later factors visible: 2 times a target scale of 3 is 6,
        // and 2 times a scaleFactor of 1.5 is 3.
        particleTemplate->transform()->set_localScale({2, 2, 2});
        auto* system = particleTemplate->AddComponent<engine::ParticleSystem>();
        // Emission and particle lifetime are kept to 0.1 s and looping is off, so the system runs
        // out well within the 30 frames the first test waits. A looping system would never reach
        // its stop action.
        system->main.loop = false;
        system->main.duration = 0.1f;
        system->main.startLifetime = 0.1f;
        particleTemplate->AddComponent<engine::ParticleSystemRenderer>();
        engine::AssetRegistry::AddTemplate("Sparks", particleTemplate);
        // This points at the entry held by the feedback itself, so changes made through it before
        // Execute reach the play.
        entry = &AddFeedback("Hit")->Add<game::ParticleEffectsData>();
        entry->particleTemplate = particleTemplate;
    }

    engine::GameObject* particleTemplate = nullptr;
    game::ParticleEffectsData* entry = nullptr;
};

TEST_F(ParticleEffectsTest, ABurstIsSpawnedStoppedPlacedOnItsTargetAndPlayedAtTheEndOfTheFrame) {
    entry->positionOffset = {0, 1, 0};
    // A quarter turn about y swings forward from +z to +x, which is why forward().x is expected
    // near 1.
    entry->rotationOffset = {0, 90, 0};
    entry->scaleFactor = 1.5f;
    entry->sortingOrder = 7;
    entry->copyTargetScale = true;
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->set_position({2, 0, 3});
    target->transform()->set_localScale({3, 3, 3});

    auto runtime = game::Feedback::Execute("Hit");
    // The target is set after the system was spawned but before the frame ends, so the closing
    // placement can still use it.
    runtime->SetTarget(target);
    auto clone = runtime->GetFeedbackData<game::ParticleEffectsData>();
    engine::ParticleSystem* spawned = clone->GetParticleSystem();
    ASSERT_NE(spawned, nullptr);
    EXPECT_FALSE(spawned->isPlaying());
    EXPECT_EQ(spawned->transform()->localScale(), engine::Vector3(6, 6, 6)) << "target scale until the end of the frame";
    // The template serves later plays too, so spawning a silent copy must not leave playOnAwake
    // switched off on it.
    EXPECT_TRUE(particleTemplate->GetComponent<engine::ParticleSystem>()->main.playOnAwake) << "template restored";

    world.engine.StepFrame();
    engine::Transform* placed = spawned->transform();
    // Target position (2, 0, 3) plus the offset (0, 1, 0).
    EXPECT_EQ(placed->position(), engine::Vector3(2, 1, 3));
    EXPECT_NEAR(placed->forward().x, 1, 1e-4f);
    // Template scale 2 times scaleFactor 1.5. The earlier 6 is replaced, since applying the factor
    // on top of it would give 9.
    EXPECT_EQ(placed->localScale(), engine::Vector3(3, 3, 3));
    EXPECT_TRUE(spawned->isPlaying());
    EXPECT_EQ(spawned->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder, 7);
    EXPECT_EQ(spawned->main.stopAction, engine::ParticleSystemStopAction::Destroy);
    EXPECT_FALSE(clone->target == nullptr);

    // Destroyed by its stop action once it has played out.
    engine::Ref<engine::ParticleSystem> ref(spawned);
    // The Ref turns false once the object is destroyed, whereas the raw pointer must not be used
    // after this step.
    world.engine.StepFrames(30);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleEffectsTest, RecursiveColourKeepsEachSystemsAlpha) {
    // The root gets alpha 0.5 while the child keeps 1, so a single alpha copied to both systems
    // would be noticed.
    particleTemplate->GetComponent<engine::ParticleSystem>()->main.startColor = engine::Color(1, 1, 1, 0.5f);
    engine::GameObject* child = engine::GameObject::CreateDetached("Glow");
    // Attached before Execute so that the spawned copy brings the child along as GetChild(0).
    child->transform()->SetParent(particleTemplate->transform(), false);
    child->AddComponent<engine::ParticleSystem>();

    auto runtime = game::Feedback::Execute("Hit");
    auto clone = runtime->GetFeedbackData<game::ParticleEffectsData>();
    // With true, only red, green and blue are taken from the argument; red's own alpha of 1 must
    // not overwrite the root's 0.5.
    clone->SetColorRecursively(engine::Color::red(), true);
    engine::ParticleSystem* root = clone->GetParticleSystem();
    ASSERT_NE(root, nullptr);
    auto* childSystem = root->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(root->main.startColor.color, engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(childSystem->main.startColor.color, engine::Color(1, 0, 0, 1));

    // The interface form keeps alpha too; the single form without it reaches the root alone.
    clone->SetColor(engine::Color(0, 1, 0, 0.25f), false);
    EXPECT_EQ(root->main.startColor.color, engine::Color(0, 1, 0, 0.25f));
    EXPECT_EQ(childSystem->main.startColor.color, engine::Color(1, 0, 0, 1));
}

TEST_F(ParticleEffectsTest, WithoutDestroyOnEndTheInstanceStaysAndSettersWithoutASystemDoNothing) {
    entry->destroyOnEnd = false;
    entry->playOnSpawn = false;
    // The template asks for Destroy, so reading None later shows that the entry overrides the
    // template's choice instead of inheriting it.
    particleTemplate->GetComponent<engine::ParticleSystem>()->main.stopAction = engine::ParticleSystemStopAction::Destroy;
    auto runtime = game::Feedback::Execute("Hit");
    world.engine.StepFrame();
    engine::ParticleSystem* spawned = runtime->GetFeedbackData<game::ParticleEffectsData>()->GetParticleSystem();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->main.stopAction, engine::ParticleSystemStopAction::None);
    EXPECT_FALSE(spawned->isPlaying());

    // An entry that was never played has no system. The setters return the entry for chaining, so
    // one statement takes it through four of them.
    game::ParticleEffectsData detached;
    detached.SetPosition({1, 1, 1}).SetRotation(engine::Quaternion::identity()).SetScale(2.0f).SetColorRecursively(engine::Color::red(), false);
    EXPECT_EQ(detached.GetParticleSystem(), nullptr);
}

TEST_F(ParticleEffectsTest, NoTemplateNoBurst) {
    entry->particleTemplate = nullptr;
    auto runtime = game::Feedback::Execute("Hit");
    // The frame is stepped so that the end-of-frame work also runs with nothing spawned.
    world.engine.StepFrame();
    EXPECT_EQ(runtime->GetFeedbackData<game::ParticleEffectsData>()->GetParticleSystem(), nullptr);
}

}  // namespace
}  // namespace feedbacktest
