// Physics step cost through the engine layer and in raw Bullet, scene by scene (the ratio is our
// layer's overhead): 500 steered capsules with frozen X/Z rotation on a ground with 50 trigger
// volumes, and a match-sized scene of five captains leading 100 soldiers each over three islands
// joined by bridges, with 50 zones.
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
// The raw scenes step by this length. The engine behaviours divide by it to turn a velocity change
// into an acceleration, so their change lands in one step only while the engine's physics step is
// equally long.
constexpr float kStep = 0.02f;

// A grid of 25 columns and 20 rows, 2 apart and centred on the origin: unit 0 starts at (-24, 1,
// -19) and unit 26 at (-22, 1, -17). At y = 1 a capsule 2 tall just touches the ground's top at y
// = 0.
engine::Vector3 UnitStart(int i) { return {(i % 25) * 2.0f - 24, 1, (i / 25) * 2.0f - 19}; }
// Ten columns 5 apart and five rows 8 apart, from (-22.5, 1, -16) to (22.5, 1, 16), so the volumes
// lie within the area the units start in.
engine::Vector3 TriggerCentre(int i) { return {(i % 10) * 5.0f - 22.5f, 1, (i / 10) * 8.0f - 16}; }
// A slowly turning target velocity per unit, the same in both scenes.
engine::Vector3 Target(int i, int step) {
    // Neighbouring units are 0.7 radians out of phase, and the heading turns 0.05 per step, a full
    // circle in about 126 steps. The speed stays 3 throughout.
    float a = i * 0.7f + step * 0.05f;
    return {std::cos(a) * 3, 0, std::sin(a) * 3};
}

// Steers by force where the raw scene overwrites the velocity. Going from 0 to 3 along x takes 3 /
// 0.02 = 150 units of acceleration for one step. The y part stays 0 so that gravity alone governs
// falling. The body pointer must be set before the first physics step, since it is used unchecked.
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

// A 3 x 2 x 3 trigger volume that counts what enters it, as both engine scenes lay them.
void AddTriggerBox(const char* name, engine::Vector3 centre) {
    auto* t = engine::GameObject::Create(name);
    t->transform()->set_position(centre);
    auto* box = t->AddComponent<engine::BoxCollider>();
    // Full edge lengths; the raw scenes give Bullet the halves, 1.5, 1 and 1.5, for the same
    // volume.
    box->size = {3, 2, 3};
    box->isTrigger = true;
    t->AddComponent<OverlapCounter>();
}

void BM_EngineStep500Capsules(benchmark::State& state) {
    engine::testing::TestEngine engine;
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -0.5f, 0});
    // One unit thick and centred at y = -0.5, so its top lies at y = 0.
    ground->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
    for (int i = 0; i < kTriggers; ++i) AddTriggerBox("Trigger", TriggerCentre(i));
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
    // Ten frames run untimed, as the raw scene runs ten untimed steps, to keep the first contacts
    // and allocations out of the measurement.
    engine.StepFrames(10);
    for (auto _ : state) engine.StepFrame();
    // A rate counter divides the iteration count by the measured time, which gives frames stepped
    // per second.
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineStep500Capsules)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStep500Capsules(benchmark::State& state) {
    // The world keeps pointers to these four objects, so they are declared before it and, as
    // locals die in reverse order, outlive it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet boxes take half extents: this is the 200 x 1 x 200 ground of the engine scene.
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
        // Without contact response Bullet still records contacts with the volume but does not push
        // bodies out of it, which is how a trigger behaves.
        t->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(t.get());
        triggers.push_back(std::move(t));
    }
    // Bullet's capsule height is the distance between the centres of the two end spheres. The full
    // height is 1.2 + 2 * 0.4 = 2, the engine scene's figure.
    btCapsuleShape capsule(0.4f, 1.2f);
    btVector3 inertia;
    capsule.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < kUnits; ++i) {
        engine::Vector3 p = UnitStart(i);
        // There is no motion state, so the start position has to come through
        // m_startWorldTransform.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &capsule, inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        auto body = std::make_unique<btRigidBody>(info);
        // Only turning about Y is left free, the counterpart of freezing rotation about X and Z.
        body->setAngularFactor(btVector3(0, 1, 0));
        // Bodies never fall asleep, so the solver's load does not drop partway through the run.
        body->setActivationState(DISABLE_DEACTIVATION);
        // The world holds the bare pointer while the vector owns the body. Moving the unique_ptr,
        // or growing the vector, leaves the body's address unchanged.
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    int step = 0;
    // Counts pairs with at least one contact point, capsules resting on the ground included, so it
    // is larger than the number of trigger overlaps alone.
    long overlaps = 0;
    auto stepOnce = [&] {
        for (int i = 0; i < kUnits; ++i) {
            engine::Vector3 t = Target(i, step);
            btVector3 v = bodies[static_cast<size_t>(i)]->getLinearVelocity();
            // Replaces the horizontal velocity outright and keeps the vertical part, so gravity
            // and ground contact still act.
            bodies[static_cast<size_t>(i)]->setLinearVelocity(btVector3(t.x, v.y(), t.z));
        }
        // Advanced once all units are steered, so they share one step number, starting at 0 as in
        // Steer.
        ++step;
        // With zero substeps allowed, Bullet makes exactly one step of the given length and does
        // not accumulate time, so one call is one step.
        world.stepSimulation(kStep, 0, kStep);
        // The trigger test every scene needs: walk the manifolds.
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
            overlaps += dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
    };
    for (int i = 0; i < 10; ++i) stepOnce();
    for (auto _ : state) stepOnce();
    // Uses the sum, so the compiler cannot drop the manifold walk as dead code.
    benchmark::DoNotOptimize(overlaps);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Bodies and triggers were declared after the world and die before it, so they must be taken
    // out first or the world would be left holding dangling pointers.
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& t : triggers) world.removeCollisionObject(t.get());
    world.removeCollisionObject(&ground);
}
BENCHMARK(BM_RawBulletStep500Capsules)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- the match-sized scene

namespace match {

constexpr int kCaptains = 5;
constexpr int kSoldiersPerCaptain = 100;
// Five groups of one captain and 100 soldiers: 505 bodies.
constexpr int kBodies = kCaptains * (1 + kSoldiersPerCaptain);
constexpr int kZones = 50;
constexpr float kCaptainSpeed = 4;
constexpr float kSoldierSpeed = 5;

// Holds full edge lengths, which the raw scene halves. The boxes of kGround meet edge to edge
// along x: the left island ends at -32 + 12 = -20, where its bridge starts at -16 - 4 = -20. The
// bridges reach only 6 to either side in z, against 12 for the islands.
struct Box {
    engine::Vector3 centre;
    engine::Vector3 size;
};

// Three islands joined by two bridges.
const Box kGround[] = {
    {{-32, -0.5f, 0}, {24, 1, 24}}, {{0, -0.5f, 0}, {24, 1, 24}}, {{32, -0.5f, 0}, {24, 1, 24}},
    {{-16, -0.5f, 0}, {8, 1, 12}},  {{16, -0.5f, 0}, {8, 1, 12}},
};

// Ten columns 7 apart and five rows 4.5 apart: zone 13 sits at (-10.5, 1, -4.5).
engine::Vector3 ZoneCentre(int i) { return {(i % 10) * 7.0f - 31.5f, 1, (i / 10) * 4.5f - 9}; }

// Captains sway back and forth (over the bridges for some); soldiers hold a slot in a grid behind
// theirs. Everyone stays on the ground.
engine::Vector3 CaptainStart(int c) { return {c * 14.0f - 28, 1, 4}; }
// The angle grows by 0.02 per step, so a sway lasts about 314 steps. Captain 0 begins at (4, 0,
// 0), full speed along x; the z part never exceeds 1.5.
engine::Vector3 CaptainVelocity(int c, int step) {
    float a = c * 1.3f + step * kStep;
    return {std::cos(a) * kCaptainSpeed, 0, std::sin(a) * 1.5f};
}
// Ten columns and ten rows 0.9 apart, from (-4.05, 0, -1.5) for slot 0 to (4.05, 0, -9.6) for slot
// 99. The offset is in world axes and does not turn with the captain.
engine::Vector3 SlotOffset(int s) { return {(s % 10) * 0.9f - 4.05f, 0, -1.5f - (s / 10) * 0.9f}; }
// Speed is twice the distance to the slot, capped at 5, so the cap takes over beyond 2.5 units. A
// soldier 1 unit away moves at 2; one 4 units away would move at 8 and is scaled by 5 / 8. On the
// slot itself the speed is 0 and the division is not reached.
engine::Vector3 SoldierVelocity(engine::Vector3 soldier, engine::Vector3 captain, int s) {
    engine::Vector3 to = captain + SlotOffset(s) - soldier;
    to.y = 0;
    engine::Vector3 v = to * 2.0f;
    float speed = v.magnitude();
    return speed > kSoldierSpeed ? v * (kSoldierSpeed / speed) : v;
}

engine::Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// A velocity change that reaches `target` on the ground plane in one step.
engine::Vector3 Steering(engine::Vector3 velocity, engine::Vector3 target) {
    return {(target.x - velocity.x) / kStep, 0, (target.z - velocity.z) / kStep};
}

struct Captain : engine::Behaviour {
    int index = 0;
    int step = 0;
    engine::Rigidbody* body = nullptr;
    int zonesEntered = 0;
    void OnPhysicsStep() override {
        body->AddForce(Steering(body->velocity(), CaptainVelocity(index, step++)), engine::ForceMode::Acceleration);
    }
    void OnOverlapEnter(engine::Collider*) override { ++zonesEntered; }
};

// Chases a slot that moves with the captain, working out a new target in each physics step from
// both current positions. Both pointers are borrowed and must be set before the first step.
struct Soldier : engine::Behaviour {
    int slot = 0;
    engine::Transform* captain = nullptr;
    engine::Rigidbody* body = nullptr;
    void OnPhysicsStep() override {
        engine::Vector3 target = SoldierVelocity(transform()->position(), captain->position(), slot);
        body->AddForce(Steering(body->velocity(), target), engine::ForceMode::Acceleration);
    }
};

engine::Rigidbody* AddUnitBody(engine::GameObject* unit, float radius, float height) {
    auto* rb = unit->AddComponent<engine::Rigidbody>();
    rb->set_constraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
    auto* c = unit->AddComponent<engine::CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    return rb;
}

}  // namespace match

void BM_EngineStepMatchScene(benchmark::State& state) {
    using namespace match;
    engine::testing::TestEngine engine;
    for (const Box& box : kGround) {
        auto* g = engine::GameObject::Create("Ground");
        g->transform()->set_position(box.centre);
        g->AddComponent<engine::BoxCollider>()->size = box.size;
    }
    for (int i = 0; i < kZones; ++i) AddTriggerBox("Zone", ZoneCentre(i));
    for (int c = 0; c < kCaptains; ++c) {
        auto* leader = engine::GameObject::Create("Captain");
        leader->transform()->set_position(CaptainStart(c));
        auto* captain = leader->AddComponent<Captain>();
        captain->index = c;
        captain->body = AddUnitBody(leader, 0.5f, 2);
        for (int s = 0; s < kSoldiersPerCaptain; ++s) {
            auto* unit = engine::GameObject::Create("Soldier");
            // The slot offset leaves y at 1, but a soldier 1.2 tall rests with its centre at 0.6,
            // so it first drops 0.4.
            unit->transform()->set_position(CaptainStart(c) + SlotOffset(s));
            auto* soldier = unit->AddComponent<Soldier>();
            soldier->slot = s;
            soldier->captain = leader->transform();
            soldier->body = AddUnitBody(unit, 0.3f, 1.2f);
        }
    }
    engine.StepFrames(10);
    for (auto _ : state) engine.StepFrame();
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineStepMatchScene)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStepMatchScene(benchmark::State& state) {
    using namespace match;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    auto at = [](engine::Vector3 p) { return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)); };
    // Collision objects only point at their shapes. Declared before the objects, the shapes are
    // destroyed after them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    for (const Box& box : kGround) {
        // Halved because Bullet takes half extents.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f));
        auto g = std::make_unique<btCollisionObject>();
        g->setCollisionShape(shapes.back().get());
        g->setWorldTransform(at(box.centre));
        world.addCollisionObject(g.get());
        statics.push_back(std::move(g));
    }
    btBoxShape zoneShape(btVector3(1.5f, 1, 1.5f));
    for (int i = 0; i < kZones; ++i) {
        auto z = std::make_unique<btCollisionObject>();
        z->setCollisionShape(&zoneShape);
        z->setWorldTransform(at(ZoneCentre(i)));
        z->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(z.get());
        statics.push_back(std::move(z));
    }
    // Adding the two end radii gives the engine scene's full heights: 1 + 2 * 0.5 = 2 and 0.6 + 2
    // * 0.3 = 1.2.
    btCapsuleShape captainShape(0.5f, 1);
    btCapsuleShape soldierShape(0.3f, 0.6f);
    std::vector<std::unique_ptr<btRigidBody>> bodies;  // each captain, then its soldiers
    // Appends to bodies, so the order of the calls fixes the indexes that stepOnce computes.
    auto addBody = [&](btCapsuleShape& shape, engine::Vector3 p) {
        btVector3 inertia;
        shape.calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &shape, inertia);
        info.m_startWorldTransform = at(p);
        auto body = std::make_unique<btRigidBody>(info);
        body->setAngularFactor(btVector3(0, 1, 0));
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    };
    for (int c = 0; c < kCaptains; ++c) {
        addBody(captainShape, CaptainStart(c));
        for (int s = 0; s < kSoldiersPerCaptain; ++s) addBody(soldierShape, CaptainStart(c) + SlotOffset(s));
    }
    int step = 0;
    long overlaps = 0;
    auto setVelocity = [](btRigidBody& body, engine::Vector3 target) {
        btVector3 v = body.getLinearVelocity();
        body.setLinearVelocity(btVector3(target.x, v.y(), target.z));
    };
    auto stepOnce = [&] {
        for (int c = 0; c < kCaptains; ++c) {
            // Groups are 101 bodies long: captain 2 is body 202 and its soldiers are 203 to 302.
            size_t first = static_cast<size_t>(c * (1 + kSoldiersPerCaptain));
            btRigidBody& captain = *bodies[first];
            // Positions change only in stepSimulation, so the captain and its soldiers are all
            // steered from the state before the step.
            engine::Vector3 leader = FromBullet(captain.getWorldTransform().getOrigin());
            setVelocity(captain, CaptainVelocity(c, step));
            for (int s = 0; s < kSoldiersPerCaptain; ++s) {
                btRigidBody& soldier = *bodies[first + 1 + static_cast<size_t>(s)];
                setVelocity(soldier, SoldierVelocity(FromBullet(soldier.getWorldTransform().getOrigin()), leader, s));
            }
        }
        ++step;
        world.stepSimulation(kStep, 0, kStep);
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
            overlaps += dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
    };
    for (int i = 0; i < 10; ++i) stepOnce();
    for (auto _ : state) stepOnce();
    benchmark::DoNotOptimize(overlaps);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // As in the capsule scene, the objects die before the world and have to be removed from it
    // first.
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& s : statics) world.removeCollisionObject(s.get());
}
BENCHMARK(BM_RawBulletStepMatchScene)->Unit(benchmark::kMicrosecond);

}  // namespace
