// Physics step cost: 500 steered capsules with frozen X/Z rotation on a ground with 50 trigger
// volumes, through the engine layer and in raw Bullet (the ratio is our layer's overhead).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestEngine.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kUnits = 500;
constexpr int kTriggers = 50;
constexpr float kStep = 0.02f;

engine::Vector3 UnitStart(int i) { return {(i % 25) * 2.0f - 24, 1, (i / 25) * 2.0f - 19}; }
engine::Vector3 TriggerCentre(int i) { return {(i % 10) * 5.0f - 22.5f, 1, (i / 10) * 8.0f - 16}; }
// A slowly turning target velocity per unit, the same in both scenes.
engine::Vector3 Target(int i, int step) {
    float a = i * 0.7f + step * 0.05f;
    return {std::cos(a) * 3, 0, std::sin(a) * 3};
}

struct Steer : engine::Behaviour {
    int index = 0;
    int step = 0;
    engine::Rigidbody* body = nullptr;
    void OnPhysicsStep() override {
        engine::Vector3 v = body->velocity();
        engine::Vector3 t = Target(index, step++);
        body->AddForce(engine::Vector3((t.x - v.x) / kStep, 0, (t.z - v.z) / kStep), engine::ForceMode::Acceleration);
    }
};

struct OverlapCounter : engine::Behaviour {
    int count = 0;
    void OnOverlapStay(engine::Collider*) override { ++count; }
};

void BM_EngineStep500Capsules(benchmark::State& state) {
    engine::testing::TestEngine engine;
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
    for (int i = 0; i < kTriggers; ++i) {
        auto* t = engine::GameObject::Create("Trigger");
        t->transform()->set_position(TriggerCentre(i));
        auto* box = t->AddComponent<engine::BoxCollider>();
        box->size = {3, 2, 3};
        box->isTrigger = true;
        t->AddComponent<OverlapCounter>();
    }
    for (int i = 0; i < kUnits; ++i) {
        auto* u = engine::GameObject::Create("Unit");
        u->transform()->set_position(UnitStart(i));
        auto* rb = u->AddComponent<engine::Rigidbody>();
        rb->set_constraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
        auto* c = u->AddComponent<engine::CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 2;
        auto* s = u->AddComponent<Steer>();
        s->index = i;
        s->body = rb;
    }
    engine.StepFrames(10);
    for (auto _ : state) engine.StepFrame();
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineStep500Capsules)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStep500Capsules(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    btBoxShape groundShape(btVector3(100, 0.5f, 100));
    btCollisionObject ground;
    ground.setCollisionShape(&groundShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(&ground);
    btBoxShape triggerShape(btVector3(1.5f, 1, 1.5f));
    std::vector<std::unique_ptr<btCollisionObject>> triggers;
    for (int i = 0; i < kTriggers; ++i) {
        auto t = std::make_unique<btCollisionObject>();
        t->setCollisionShape(&triggerShape);
        engine::Vector3 c = TriggerCentre(i);
        t->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(c.x, c.y, c.z)));
        t->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(t.get());
        triggers.push_back(std::move(t));
    }
    btCapsuleShape capsule(0.4f, 1.2f);
    btVector3 inertia;
    capsule.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < kUnits; ++i) {
        engine::Vector3 p = UnitStart(i);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &capsule, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        auto body = std::make_unique<btRigidBody>(info);
        body->setAngularFactor(btVector3(0, 1, 0));
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    int step = 0;
    long overlaps = 0;
    auto stepOnce = [&] {
        for (int i = 0; i < kUnits; ++i) {
            engine::Vector3 t = Target(i, step);
            btVector3 v = bodies[static_cast<size_t>(i)]->getLinearVelocity();
            bodies[static_cast<size_t>(i)]->setLinearVelocity(btVector3(t.x, v.y(), t.z));
        }
        ++step;
        world.stepSimulation(kStep, 0, kStep);
        // The trigger test every scene needs: walk the manifolds.
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
            overlaps += dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
    };
    for (int i = 0; i < 10; ++i) stepOnce();
    for (auto _ : state) stepOnce();
    benchmark::DoNotOptimize(overlaps);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& t : triggers) world.removeCollisionObject(t.get());
    world.removeCollisionObject(&ground);
}
BENCHMARK(BM_RawBulletStep500Capsules)->Unit(benchmark::kMicrosecond);

}  // namespace
