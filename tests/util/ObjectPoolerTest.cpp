/*
 * Drives the object pool through its static calls and checks both what callers get and how the
 * pool keeps its books. The fixture builds one detached template and one pooler holding a single
 * record for it; tests then take instances, return them and read the record's idle list (pool) and
 * in-use list (used). An instance moves between those lists and is reparented on the way, so many
 * checks look at list sizes, parent and active state together. Setup order matters: the record has
 * to be in place before the pooler's object is activated. The last two tests build their own
 * pooler, one for a particle effect and one for damaged records.
 */
#include "UtilTestWorld.h"

#include "core/TavikBehavior.h"
#include "util/ObjectPooler.h"
#include "util/PooledObject.h"
#include "util/PooledParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using game::ObjectPooler;
using game::PooledObject;

namespace {

class ObjectPoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        bullet = GameObject::CreateDetached("Bullet");
        bullet->AddComponent<PooledObject>();
        bullet->AddComponent<engine::Rigidbody>()->set_useGravity(false);
        // A scale other than one lets the scale tests tell a restored template scale from a
        // default one.
        bullet->transform()->set_localScale({2, 2, 2});
        poolerObject = GameObject::Create("ObjectPooler");
        // The pooler wakes when its object becomes active, so the object stays inactive until the
        // record is in objectPools. Added to an active object, the component would wake with an
        // empty list.
        poolerObject->SetActive(false);
        pooler = poolerObject->AddComponent<ObjectPooler>();
        pooler->objectPools.push_back(std::make_shared<ObjectPooler::ObjectPool>(bullet, nullptr));
        poolerObject->SetActive(true);
    }

    // The fixture adds exactly one record, so front() is the bullet's. The reference relies on
    // that record staying in objectPools.
    ObjectPooler::ObjectPool& record() { return *pooler->objectPools.front(); }
    GameObject* Take(engine::Transform* parent = nullptr) {
        return ObjectPooler::Instantiate(bullet, Vector3(1, 2, 3), Quaternion::identity(), parent);
    }

    // A member rather than a local of SetUp, so it exists before the first object is created and
    // outlives the test body. GoogleTest builds a new fixture for each test, so no pool state
    // carries over.
    utiltest::UtilWorld world;
    GameObject* bullet = nullptr;
    GameObject* poolerObject = nullptr;
    ObjectPooler* pooler = nullptr;
};

TEST_F(ObjectPoolerTest, WakesAsTheKnownPoolerWithItsParents) {
    EXPECT_EQ(ObjectPooler::Instance(), pooler);
    EXPECT_EQ(pooler->ExecutionOrder(), -40);
    ASSERT_TRUE(pooler->poolsParent);
    EXPECT_EQ(pooler->poolsParent->gameObject()->name, "Pools");
    EXPECT_FALSE(pooler->poolsParent->gameObject()->activeSelf());
    EXPECT_EQ(pooler->usedParent->gameObject()->name, "Used");
    EXPECT_TRUE(ObjectPooler::IsPooledOriginal(bullet));
    // Being an original belongs to the template object itself: its own component, passed in its
    // place, does not count.
    EXPECT_FALSE(ObjectPooler::IsPooledOriginal(bullet->GetComponent<PooledObject>()));
    EXPECT_EQ(record().foldoutName(), "1 - Bullet");
}

TEST_F(ObjectPoolerTest, DryPoolGrowsByExactlyOne) {
    GameObject* a = Take();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    // The record starts with no idle instances, so the new one goes straight to the used list:
    // pool 0, used 1, then used 2 after the second take.
    EXPECT_EQ(record().pool.size(), 0u);
    EXPECT_EQ(record().used.size(), 1u);
    GameObject* b = Take();
    EXPECT_NE(a, b);
    EXPECT_EQ(record().used.size(), 2u);
    EXPECT_EQ(ObjectPooler::PooledObjectsTable().size(), 2u);
    EXPECT_TRUE(ObjectPooler::IsPooledInstance(a));
    EXPECT_EQ(a->GetComponent<PooledObject>()->original.Get(), bullet);
}

// Reuse is first in, first out. The first instance returned is the first handed out again, and the
// table staying at 2 shows that neither later take created an object.
TEST_F(ObjectPoolerTest, ReturnedInstancesAreReusedLongestIdleFirst) {
    GameObject* a = Take();
    GameObject* b = Take();
    ObjectPooler::Destroy(a);
    ObjectPooler::Destroy(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Take(), a);
    EXPECT_EQ(Take(), b);
    EXPECT_EQ(ObjectPooler::PooledObjectsTable().size(), 2u);
}

TEST_F(ObjectPoolerTest, ReturningAnIdleInstanceDoesNotListItTwice) {
    GameObject* a = Take();
    ObjectPooler::Destroy(a);
    ObjectPooler::Destroy(a);
    // Were the instance listed twice, two later takes would hand the same object to two holders.
    EXPECT_EQ(record().pool.size(), 1u);
    EXPECT_EQ(a->transform()->parent(), pooler->poolsParent.Get());
}

TEST_F(ObjectPoolerTest, ParentsAndScaleAfterHandOut) {
    GameObject* holder = GameObject::Create("holder");
    // The half-size holder separates the two ways of parenting: keeping the world scale would give
    // a local scale of 2 / 0.5 = 4, while the expected 2 is the template's own local scale.
    holder->transform()->set_localScale({0.5f, 0.5f, 0.5f});
    GameObject* a = Take(holder->transform());
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
    GameObject* b = Take();
    // The record has no in-use parent: the instance ends at the scene root.
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST_F(ObjectPoolerTest, LevelLoadingReturnsEveryInstanceInUse) {
    GameObject* levelObject = GameObject::Create("level object");
    GameObject* a = Take(levelObject->transform());
    GameObject* b = Take();
    // The dispatch has to move instances out of the level's hierarchy as well as deactivate them,
    // because a child is destroyed along with its parent.
    world.gameData->onLevelLoading->Dispatch();
    for (GameObject* instance : {a, b}) {
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->transform()->parent(), pooler->poolsParent.Get());
    }
    EXPECT_TRUE(record().used.empty());
    EXPECT_EQ(record().pool.size(), 2u);
    engine::Destroy(levelObject);
    world.engine.StepFrame();
    // Getting a back after levelObject is gone proves that it survived, and that it was returned
    // ahead of b.
    EXPECT_EQ(Take(), a);
}

TEST_F(ObjectPoolerTest, ResetOnDisableRestoresScaleAndStopsTheBody) {
    GameObject* a = Take();
    a->transform()->set_localScale({5, 5, 5});
    auto* body = a->GetComponent<engine::Rigidbody>();
    body->set_velocity({3, 0, 0});
    body->set_angularVelocity({0, 2, 0});
    // No frame is stepped after the return, so scale and both velocities must be reset within the
    // call itself.
    ObjectPooler::Destroy(a);
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
}

TEST_F(ObjectPoolerTest, MissingUnregisteredAndNonSceneObjects) {
    engine::LogCapture log;
    EXPECT_EQ(ObjectPooler::Instantiate(static_cast<GameObject*>(nullptr), {}, Quaternion::identity()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ArgumentException: The Object you want to instantiate is null"));
    // A template without a pool is copied plainly instead of reading a record that is not there.
    GameObject* loose = GameObject::CreateDetached("Loose");
    GameObject* copy = ObjectPooler::Instantiate(loose, {}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(ObjectPooler::IsPooledInstance(copy));
    // A copy that no pool owns takes the ordinary destroy path, which ends the object with the
    // frame. That is why copy can still be used on the next lines and ref turns false only after
    // the step.
    ObjectPooler::Destroy(copy);
    ObjectPooler::Destroy(copy->transform());  // a component is ignored
    ObjectPooler::Destroy(nullptr);
    const engine::Ref<GameObject> ref(copy);
    world.engine.StepFrame();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectPoolerTest, SwitchOffBypassesThePool) {
    GameObject* a = Take();
    // The switch is read at query time, so even a template with a record and an instance taken
    // earlier stop counting as pooled.
    pooler->poolEnabled = false;
    EXPECT_FALSE(ObjectPooler::IsPooledOriginal(bullet));
    EXPECT_FALSE(ObjectPooler::IsPooledInstance(a));
}

TEST_F(ObjectPoolerTest, UseStampChangesWithEveryHandOutAndReturn) {
    GameObject* a = Take();
    const uint64_t first = ObjectPooler::GetUseStamp(a);
    EXPECT_NE(first, 0u);
    ObjectPooler::Destroy(a);
    EXPECT_EQ(Take(), a);
    // Pointer and object are the same in both uses, so the stamp is what tells one use from the
    // next. Zero is the answer for something that was not handed out, such as the template.
    EXPECT_NE(ObjectPooler::GetUseStamp(a), first);
    EXPECT_EQ(ObjectPooler::GetUseStamp(bullet), 0u);
}

TEST_F(ObjectPoolerTest, DelayedDestroySparesAnInstanceHandedOutAgain) {
    struct Spawner : game::TavikBehavior {};
    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    GameObject* a = Take();
    // The delayed destroy is asked for during the first use. The instance is then returned and
    // taken again, so when 0.7 s have passed the 0.5 s delay is over but belongs to an ended use,
    // and the instance stays active.
    spawner->Destroy(a, 0.5f);
    ObjectPooler::Destroy(a);
    EXPECT_EQ(Take(), a);
    world.engine.StepSeconds(0.7f);
    EXPECT_TRUE(a->activeSelf());
    // Still in the same use: the delayed return happens.
    spawner->Destroy(a, 0.2f);
    world.engine.StepSeconds(0.4f);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(ObjectPoolerTest, DestroyedIdleInstancesAreNeverHandedOut) {
    GameObject* a = Take();
    ObjectPooler::Destroy(a);
    // This leaves an entry for a dead object in the idle list. The next take must pass over it and
    // still deliver a live, active instance.
    engine::DestroyImmediate(a);
    GameObject* b = Take();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(ObjectPoolerTest, SecondPoolerDestroysItself) {
    GameObject* other = GameObject::Create("other pooler");
    other->AddComponent<ObjectPooler>();
    // The second pooler gives way at the end of the frame, so the count is checked after a step.
    world.engine.StepFrame();
    EXPECT_EQ(ObjectPooler::Instance(), pooler);
    EXPECT_EQ(engine::FindObjectsOfType<ObjectPooler>(true).size(), 1u);
}

TEST(PooledParticlesTest, AnEffectGoesBackToItsPoolWhenItsSystemStops) {
    utiltest::UtilWorld world;
    GameObject* effect = GameObject::CreateDetached("Sparks");
    effect->AddComponent<game::PooledParticles>();
    auto* system = effect->AddComponent<engine::ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 0.1f;
    system->main.startLifetime = 0.1f;
    // The stop action is what informs the effect's components that the system has ended; the
    // return to the pool hangs on it.
    system->main.stopAction = engine::ParticleSystemStopAction::Callback;
    system->emission.rateOverTime = 0.0f;
    // Three particles at time 0, each living 0.1 s in a system that runs 0.1 s without looping:
    // the effect ends by itself well within the 100 frames allowed below.
    system->emission.bursts = {{0.0f, 3}};
    GameObject* poolerObject = GameObject::Create("ObjectPooler");
    poolerObject->SetActive(false);
    auto* pooler = poolerObject->AddComponent<ObjectPooler>();
    pooler->objectPools.push_back(std::make_shared<ObjectPooler::ObjectPool>(effect, nullptr));
    poolerObject->SetActive(true);
    ObjectPooler::ObjectPool& sparks = *pooler->objectPools.front();

    engine::Ref<GameObject> instance(ObjectPooler::Instantiate(effect, Vector3(0, 0, 0), Quaternion::identity(), nullptr));
    ASSERT_TRUE(instance);
    instance->GetComponent<engine::ParticleSystem>()->Play();
    world.engine.StepFrame();
    EXPECT_TRUE(instance->activeSelf()) << "still playing";
    // The wait ends on destruction as well as on deactivation, so a destroyed instance fails the
    // next assertion instead of being dereferenced.
    ASSERT_TRUE(world.engine.StepUntil([&] { return !instance || !instance->activeSelf(); }, 100));
    ASSERT_TRUE(instance) << "returned, not destroyed";
    EXPECT_EQ(sparks.used.size(), 0u);
    EXPECT_EQ(sparks.pool.size(), 1u);
    EXPECT_EQ(instance->transform()->parent(), pooler->poolsParent.Get());
}

TEST(ObjectPoolerWakeTest, WakeDropsRecordsWithoutTemplateAndMissingEntries) {
    utiltest::UtilWorld world;
    GameObject* tmpl = GameObject::CreateDetached("T");
    tmpl->AddComponent<PooledObject>();
    GameObject* object = GameObject::Create("ObjectPooler");
    object->SetActive(false);
    auto* pooler = object->AddComponent<ObjectPooler>();
    auto empty = std::make_shared<ObjectPooler::ObjectPool>();
    auto full = std::make_shared<ObjectPooler::ObjectPool>(tmpl, nullptr);
    full->pool.emplace_back(nullptr);
    // Three cases in one list: a record without a template, a usable record whose idle list holds
    // a null entry, and a null record. Waking keeps the second alone and empties its idle list.
    pooler->objectPools = {empty, full, nullptr};
    object->SetActive(true);
    ASSERT_EQ(pooler->objectPools.size(), 1u);
    EXPECT_TRUE(pooler->objectPools.front()->pool.empty());
    EXPECT_EQ(ObjectPooler::ObjectPool().foldoutName(), "None");
}

}  // namespace
