/*
 * Tests the base component's choice between pooling and plain engine calls, and where it gets its
 * game data. The fixture creates a GameData asset and a host component, and MakePooledTemplate
 * adds a pool for one template. From then on Instantiate on the host takes instances of that
 * template from the pool and Destroy gives them back, at once or after a delay in game time, while
 * other objects are copied and destroyed by the engine. The serializing base is put through the
 * same calls, and a subclass that counts shows that the placed overloads meet in one virtual
 * method.
 */
#include "CoreTestWorld.h"

#include "core/GameData.h"
#include "core/TavikBehavior.h"
#include "util/ObjectPooler.h"
#include "util/PooledObject.h"
#include "util/TavikCoroutiner.h"
#include "util/behaviours/TextureColorMatrix.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/platform/JsonCodec.h"

#include <map>
#include <string>

namespace game::testing {
namespace {

class TavikBehaviorTest : public CoreTestWorld {
protected:
    TavikBehaviorTest() {
        // The pooler and the coroutiner keep state outside the fixture. It is cleared here and
        // again in the destructor, so that no test meets pools or delayed calls of another one.
        ObjectPooler::ResetForTests();
        TavikCoroutiner::ResetForTests();
        data = engine::AssetRegistry::Create<GameData>("GameData");
        host = engine::GameObject::Create("host")->AddComponent<TavikBehavior>();
    }
    ~TavikBehaviorTest() override {
        ObjectPooler::ResetForTests();
        TavikCoroutiner::ResetForTests();
    }

    // A scene with a pool for one template.
    engine::GameObject* MakePooledTemplate() {
        auto* original = engine::GameObject::Create("Bullet");
        original->AddComponent<PooledObject>();
        // Instantiate without a position must reproduce this placement, so it differs from the
        // origin.
        original->transform()->set_localPosition({1, 2, 3});
        original->SetActive(false);
        auto* poolerObject = engine::GameObject::Create("Pooler");
        // The pooler stays inactive until its list is filled, so that its activation at the end
        // already finds the pool.
        poolerObject->SetActive(false);
        auto* pooler = poolerObject->AddComponent<ObjectPooler>();
        pooler->objectPools.push_back(std::make_shared<ObjectPooler::ObjectPool>(original, nullptr));
        poolerObject->SetActive(true);
        return original;
    }

    GameData* data = nullptr;
    TavikBehavior* host = nullptr;
};

TEST_F(TavikBehaviorTest, OwnGameDataWinsOverTheGlobalOne) {
    EXPECT_EQ(host->gameData(), data);
    auto* own = engine::AssetRegistry::Create<GameData>("Other");
    // The global data is set on purpose: the component's own must win even when both exist.
    BaseGameData::SetInstance(data);
    host->GameData = own;
    EXPECT_EQ(host->gameData(), own);
    // The game instance comes from the data in force, so it is null until `own` has one.
    EXPECT_EQ(host->gameInstance(), nullptr);
    own->gameInstance = std::make_shared<GameData::GameInstance>();
    EXPECT_EQ(host->gameInstance(), own->gameInstance.get());
}

TEST_F(TavikBehaviorTest, PooledTemplatesComeFromThePoolAtTheirOwnPlacement) {
    engine::GameObject* original = MakePooledTemplate();
    auto* instance = host->Instantiate(original);
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, original);
    EXPECT_TRUE(ObjectPooler::IsPooledInstance(instance));
    EXPECT_EQ(instance->transform()->position(), engine::Vector3(1, 2, 3));

    // No pool was made for this object, so the same call has to give a plain copy.
    auto* plain = engine::GameObject::Create("Plain");
    auto* copy = host->Instantiate(plain);
    EXPECT_FALSE(ObjectPooler::IsPooledInstance(copy));
    // A component of a pooled template is copied, never pooled.
    auto* componentCopy = host->Instantiate(original->GetComponent<PooledObject>());
    ASSERT_NE(componentCopy, nullptr);
    EXPECT_FALSE(ObjectPooler::IsPooledInstance(componentCopy->gameObject()));
}

TEST_F(TavikBehaviorTest, DelayedDestroyReturnsThePooledInstanceAfterGameTime) {
    engine::GameObject* original = MakePooledTemplate();
    auto* instance = host->Instantiate(original);
    // Due after 0.5 seconds: the instance is still active at 0.3 and back in the pool at 0.6. It
    // is switched off, not destroyed, so the pointer stays valid.
    host->Destroy(instance, 0.5f);
    engine.StepSeconds(0.3f);
    EXPECT_TRUE(instance->activeSelf());
    engine.StepSeconds(0.3f);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_TRUE(ObjectPooler::IsPooledInstance(instance));

    auto* again = host->Instantiate(original);
    // The same object comes back, which shows that the delayed call had really returned it to the
    // pool.
    ASSERT_EQ(again, instance);
    // A delay of zero returns it within the call, with no frame in between.
    host->Destroy(again, 0);
    EXPECT_FALSE(again->activeSelf());
}

TEST_F(TavikBehaviorTest, DelayedDestroySparesAnInstanceHandedOutAgain) {
    engine::GameObject* original = MakePooledTemplate();
    auto* instance = host->Instantiate(original);
    host->Destroy(instance, 0.5f);
    // Returns the instance while the delayed call from the line before is still due. The pool
    // hands out the same object next, so that call now points at an instance with a new user.
    host->Destroy(instance);
    auto* reused = host->Instantiate(original);
    ASSERT_EQ(reused, instance);
    // Well past the 0.5 seconds: the old call has come due and must leave the new user's instance
    // active.
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(reused->activeSelf());
}

TEST_F(TavikBehaviorTest, DelayedDestroyOfAPlainObjectIsTheEngines) {
    auto* plain = engine::GameObject::Create("Plain");
    // The Ref turns false once the object is destroyed; the raw pointer could not be asked. At 0.3
    // seconds the object is still there, at 0.7 it is gone.
    engine::Ref<engine::GameObject> ref(plain);
    host->Destroy(plain, 0.5f);
    engine.StepSeconds(0.3f);
    EXPECT_TRUE(ref);
    engine.StepSeconds(0.4f);
    EXPECT_FALSE(ref);
}

// A component on the serializing base, with a map among its authored values.
class Weights : public SerializedTavikBehavior {
public:
    std::map<std::string, int> weights;

protected:
    // This hook and the next one must use the same key, since the map travels between them only
    // inside this JSON object.
    void OnSerializing(nlohmann::json& values) override { values["weights"] = weights; }
    void OnDeserialized(const nlohmann::json& values) override {
        // An object without the key gives an empty map instead of an exception.
        weights = values.value("weights", std::map<std::string, int>{});
    }
};

TEST_F(TavikBehaviorTest, TheSerializingBaseHasTheSameMembersAndCarriesMaps) {
    auto* serialized = engine::GameObject::Create("serialized")->AddComponent<Weights>();
    EXPECT_EQ(serialized->gameData(), data);
    auto* own = engine::AssetRegistry::Create<GameData>("Other");
    serialized->GameData = own;
    EXPECT_EQ(serialized->gameData(), own);

    engine::GameObject* original = MakePooledTemplate();
    auto* instance = serialized->Instantiate(original);
    // Fatal, because the delayed Destroy below means something only for an instance from the pool.
    ASSERT_TRUE(ObjectPooler::IsPooledInstance(instance));
    serialized->Destroy(instance, 0.5f);
    engine.StepSeconds(0.6f);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_TRUE(ObjectPooler::IsPooledInstance(instance));

    serialized->weights = {{"a", 1}, {"b", 2}};
    // The order is fixed: this call fills the data that GetSerializationData hands over, and on
    // the reading side the data must be set before OnAfterDeserialize unpacks it.
    serialized->OnBeforeSerialize();
    auto* read = engine::GameObject::Create("read")->AddComponent<Weights>();
    read->SetSerializationData(serialized->GetSerializationData());
    read->OnAfterDeserialize();
    EXPECT_EQ(read->weights, serialized->weights);
    // The cast succeeds only if TextureColorMatrix derives from the serializing base.
    EXPECT_NE(dynamic_cast<SerializedTavikBehavior*>(engine::GameObject::Create("m")->AddComponent<TextureColorMatrix>()),
              nullptr);
}

// Overriding the four-argument form reaches every placed form.
class CountingBehavior : public TavikBehavior {
public:
    int calls = 0;
    using TavikBehavior::Instantiate;
    // An override hides the inherited overloads of the same name, so the using-declaration above
    // is needed for the shorter calls in the test below.
    engine::Object* Instantiate(engine::Object* original, const engine::Vector3& position,
                                const engine::Quaternion& rotation, engine::Transform* parent) override {
        ++calls;
        // The qualified name calls the base version directly; an unqualified call would end in
        // this override again without end.
        return TavikBehavior::Instantiate(original, position, rotation, parent);
    }
};

TEST_F(TavikBehaviorTest, PlacedFormsEndInTheFourArgumentForm) {
    auto* counting = engine::GameObject::Create("c")->AddComponent<CountingBehavior>();
    auto* plain = engine::GameObject::Create("Plain");
    // Three forms: a plain Object without a parent, a GameObject without one, and a GameObject
    // with a null parent. Three calls must give a count of three.
    counting->Instantiate(static_cast<engine::Object*>(plain), engine::Vector3(), engine::Quaternion::identity());
    counting->Instantiate(plain, engine::Vector3(), engine::Quaternion::identity());
    counting->Instantiate(plain, engine::Vector3(), engine::Quaternion::identity(), nullptr);
    EXPECT_EQ(counting->calls, 3);
}

}  // namespace
}  // namespace game::testing
