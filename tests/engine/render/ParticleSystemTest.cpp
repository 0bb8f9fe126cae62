#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/render/ParticleCollisionMessages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Behaviour {
    int stopped = 0;
    std::vector<std::string> hits;
    void OnParticleSystemStopped() { ++stopped; }
    void OnParticleCollision(GameObject* other) { hits.push_back(other ? other->name : "none"); }
};

void RegisterListener() {
    static bool done = false;
    if (done) return;
    done = true;
    Messages::Register<Listener>("OnParticleSystemStopped", &Listener::OnParticleSystemStopped);
    ParticleCollisionMessages::Register<Listener>(&Listener::OnParticleCollision);
}

// A short burst: 0.1 s of emission, particles live 0.3 s.
ParticleSystem* Burst(GameObject* go, ParticleSystemStopAction action) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = 0.3f;
    ps->main.stopAction = action;
    ps->emission.bursts = {{0.0f, 5}};
    return ps;
}

TEST(ParticleSystemTest, PlaysOnAwakeAndStopsWhenTheLastParticleDied) {
    engine::testing::TestEngine engine;
    auto* go = GameObject::Create("Burst");
    auto* ps = Burst(go, ParticleSystemStopAction::None);
    EXPECT_TRUE(ps->isPlaying());
    engine.StepFrame();
    EXPECT_EQ(ps->particleCount(), 5);  // the burst; the rate has not made a whole particle yet
    engine.StepFrames(5);               // emission ended at 0.1 s, particles still alive
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());
    EXPECT_TRUE(engine.StepUntil([&] { return ps->isStopped(); }, 20));
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, StopActions) {
    engine::testing::TestEngine engine;
    RegisterListener();

    auto* destroyed = GameObject::Create("Destroyed");
    Burst(destroyed, ParticleSystemStopAction::Destroy);
    Ref<GameObject> destroyedRef(destroyed);

    auto* disabled = GameObject::Create("Disabled");
    Burst(disabled, ParticleSystemStopAction::Disable);

    auto* called = GameObject::Create("Called");
    auto* listener = called->AddComponent<Listener>();
    auto* ps = Burst(called, ParticleSystemStopAction::Callback);
    int events = 0;
    ps->onStopped.Subscribe([&] { ++events; });

    auto* silent = GameObject::Create("Silent");
    auto* silentListener = silent->AddComponent<Listener>();
    Burst(silent, ParticleSystemStopAction::None);

    engine.StepFrames(30);
    EXPECT_FALSE(destroyedRef);
    EXPECT_FALSE(disabled->activeSelf());
    EXPECT_EQ(listener->stopped, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(silentListener->stopped, 0);

    // Stopping by hand with clearing stops at the next step, with the notice once.
    ps->Play();
    engine.StepFrame();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    engine.StepFrames(3);
    EXPECT_EQ(listener->stopped, 2);
}

TEST(ParticleSystemTest, ChildrenFollowPlayAndStop) {
    engine::testing::TestEngine engine;
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    auto* a = parent->AddComponent<ParticleSystem>();
    auto* b = child->AddComponent<ParticleSystem>();
    a->Stop();
    b->Stop();
    engine.StepFrames(300);
    ASSERT_TRUE(a->isStopped() && b->isStopped());
    a->Play();
    EXPECT_TRUE(b->isPlaying());
    a->Stop(false);
    EXPECT_TRUE(b->isPlaying());
    a->Play(false);
    a->Stop();
    EXPECT_FALSE(b->isPlaying());
}

TEST(ParticleSystemTest, PlaneCollisionsNotifyBothSides) {
    engine::testing::TestEngine engine;
    RegisterListener();
    auto* ground = GameObject::Create("Ground");
    auto* groundListener = ground->AddComponent<Listener>();
    auto* emitter = GameObject::Create("Emitter");
    emitter->transform()->set_position({0, 1, 0});
    emitter->transform()->set_eulerAngles({90, 0, 0});  // forward points down
    auto* listener = emitter->AddComponent<Listener>();
    auto* ps = emitter->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.startSpeed = 10.0f;
    ps->main.startLifetime = 1.0f;
    ps->shape.enabled = false;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 1}};
    ps->collision.enabled = true;
    ps->collision.planes = {Ref<Transform>(ground->transform())};
    ps->collision.sendCollisionMessages = true;
    int events = 0;
    ps->onParticleCollision.Subscribe([&](GameObject* other) { events += other == ground; });

    engine.StepFrames(6);  // 10 units/s from 1 unit up: it reaches the ground in the sixth step
    ASSERT_EQ(listener->hits.size(), 1u);
    EXPECT_EQ(listener->hits[0], "Ground");
    ASSERT_EQ(groundListener->hits.size(), 1u);
    EXPECT_EQ(groundListener->hits[0], "Emitter");
    EXPECT_EQ(events, 1);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_GT(ps->GetParticles()[0].velocity.y, 0);  // bounced
}

}  // namespace
