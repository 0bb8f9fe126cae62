/*
 * Follows objects from creation through frames to destruction, and covers copying, scene loading
 * and assets. Probes write each moment to the shared Journal, which is cleared at the start of
 * tests that compare it, and Ref handles show whether an object is still alive. Creation happens
 * at once on an active object, while Destroy takes effect only when a frame is stepped, so the
 * tests check both before and after StepFrame.
 */
#include "Recorder.h"

#include "engine/core/Asset.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

class MomentsTest : public ::testing::Test {
protected:
    // The journal outlives each test, so entries from the previous one have to go first.
    void SetUp() override { Journal().clear(); }
    engine::testing::TestEngine engine;
};

TEST_F(MomentsTest, CreationAndFramesFollowExecutionOrder) {
    auto* go = GameObject::Create("a");
    // Added out of order: creation is immediate on an active object, frames follow the order.
    go->AddComponent<Probe>("late10", 10)->recordFrames = true;
    go->AddComponent<Probe>("early-5", -5);
    go->AddComponent<Probe>("mid0", 0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"late10:create", "late10:enable", "early-5:create", "early-5:enable",
                                                   "mid0:create", "mid0:enable"}));
    // Creation followed the order of the calls. Clearing here leaves the frame's entries alone to
    // show the sorting by -5, 0, 10.
    Journal().clear();
    engine.StepFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"early-5:first", "mid0:first", "late10:first", "early-5:physics",
                                                   "mid0:physics", "late10:physics", "early-5:frame", "mid0:frame",
                                                   "late10:frame", "early-5:late", "mid0:late", "late10:late"}));
}

TEST_F(MomentsTest, SceneLoadCreatesInExecutionOrderAfterTheWholeSceneIsBuilt) {
    SceneManager::RegisterScene("Test/Order", [](Scene) {
        auto* a = GameObject::Create("a");
        a->AddComponent<Probe>("zero", 0);
        auto* b = GameObject::Create("b");
        b->AddComponent<Probe>("manager", -50);
        // Written last by the builder yet expected first in the journal: no behaviour is created
        // until the builder has returned.
        Journal().push_back("built");
    });
    // The plain load finishes within the call, so the journal can be checked without stepping a
    // frame.
    SceneManager::LoadScene("Test/Order");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"built", "manager:create", "manager:enable", "zero:create", "zero:enable"}));
}

TEST_F(MomentsTest, InactiveObjectCreatesOnFirstActivation) {
    auto* parent = GameObject::Create("parent");
    // Turned off before the child is attached, so the probe has never been on an active object
    // when it is added.
    parent->SetActive(false);
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto* probe = child->AddComponent<Probe>("p");
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(probe->IsCreated());
    // A frame alone must not create a behaviour whose object is inactive.
    engine.StepFrame();
    EXPECT_TRUE(Journal().empty());

    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p:create", "p:enable"}));
    Journal().clear();
    // Creation happens once. A second round of switching off and on gives only disable and enable.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p:disable", "p:enable"}));
}

TEST_F(MomentsTest, DisabledBehaviourIsCreatedButNotEnabledNorFramed) {
    auto* go = GameObject::Create("a");
    // Attaching to an inactive object delays creation, which leaves time to disable the probe
    // first. On an active object it would have been enabled within AddComponent.
    go->SetActive(false);
    auto* probe = go->AddComponent<Probe>("p");
    probe->set_enabled(false);
    go->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p:create"}));
    engine.StepFrame();
    EXPECT_EQ(Journal().size(), 1u);
    probe->set_enabled(true);
    engine.StepFrame();
    // Entry 0 is still the creation. The first-frame moment had been waiting for the probe to be
    // enabled, not just created.
    EXPECT_EQ(Journal()[1], "p:enable");
    EXPECT_EQ(Journal()[2], "p:first");
}

TEST_F(MomentsTest, DestroyIsDeferredToEndOfFrameAndEmptiesRefs) {
    auto* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>("parent");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Probe>("child");
    // Handles are taken while the objects live; after the frame the raw pointers may no longer be
    // used.
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Journal().clear();

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
    engine.StepFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(parentRef == nullptr);
    // The frame also records its ordinary moments before the destruction, so only the last four
    // entries are compared. Everything is disabled before anything is destroyed, the child ahead
    // of its parent in both passes.
    std::vector<std::string> tail(Journal().end() - 4, Journal().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"child:disable", "parent:disable", "child:destroy", "parent:destroy"}));
}

TEST_F(MomentsTest, DelayedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.1f);
    engine.StepFrames(4);  // 0.08 s
    EXPECT_TRUE(ref);
    // Six frames make 0.12 s, past the 0.1 s delay. Five would land right on it, where rounding
    // could decide the result.
    engine.StepFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(MomentsTest, ReusedSlotDoesNotResolveOldRef) {
    auto* first = GameObject::Create("first");
    Ref<GameObject> stale(first);
    // Frees the slot at once, so the next object created may take it over. The old handle must
    // then read as empty rather than lead to the new object.
    DestroyImmediate(first);
    auto* second = GameObject::Create("second");
    EXPECT_FALSE(stale);
    EXPECT_NE(stale.Get(), second);
}

TEST_F(MomentsTest, DestroyingSelfInsideFrameIsSafe) {
    struct SelfDestroyer : Behaviour {
        // The destruction is deferred, so the behaviour is still alive while its own method
        // returns.
        void OnFrame() override { Destroy(gameObject()); }
    };
    auto* go = GameObject::Create("a");
    go->AddComponent<SelfDestroyer>();
    Ref<GameObject> ref(go);
    engine.StepFrames(3);
    EXPECT_FALSE(ref);
}

TEST_F(MomentsTest, QuitPathSendsQuitThenDestroysEverything) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>("p");
    Journal().clear();
    engine.Shutdown();
    // Quit comes while the behaviour is still enabled, ahead of the disable and destroy that tear
    // it down.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p:quit", "p:disable", "p:destroy"}));
}

// ---------------------------------------------------------------- Instantiate

struct Linker : Behaviour {
    Ref<GameObject> target;
    Ref<Linker> peer;
    std::vector<Ref<Transform>> list;
    int value = 0;
};

TEST(InstantiateTest, CopiesHierarchyAndRemapsInternalReferences) {
    engine::testing::TestEngine engine;
    auto* outside = GameObject::Create("outside");
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform(), false);
    child->transform()->set_localPosition({1, 2, 3});
    auto* rootLink = root->AddComponent<Linker>();
    auto* childLink = child->AddComponent<Linker>();
    rootLink->target = child;
    rootLink->peer = childLink;
    // One entry lies inside the copied tree and one outside, so a single list shows both rules:
    // the first must be redirected, the second kept.
    rootLink->list = {child->transform(), outside->transform()};
    rootLink->value = 7;
    // The child's link leaves the tree too, so keeping outside references is checked below the
    // root as well.
    childLink->target = outside;

    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    // The copy's name is the source's with "(Clone)" added.
    EXPECT_EQ(copy->name, "root(Clone)");
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copyChild->transform()->localPosition(), Vector3(1, 2, 3));
    auto* copyLink = copy->GetComponent<Linker>();
    auto* copyChildLink = copyChild->GetComponent<Linker>();
    ASSERT_NE(copyLink, nullptr);
    EXPECT_EQ(copyLink->value, 7);
    EXPECT_EQ(copyLink->target.Get(), copyChild) << "points into the copy";
    // Component references are redirected like object references: this one leads to the Linker on
    // the copied child.
    EXPECT_EQ(copyLink->peer.Get(), copyChildLink);
    EXPECT_EQ(copyLink->list[0].Get(), copyChild->transform());
    EXPECT_EQ(copyLink->list[1].Get(), outside->transform()) << "outside references are kept";
    EXPECT_EQ(copyChildLink->target.Get(), outside);
    EXPECT_EQ(rootLink->target.Get(), child) << "the source is untouched";
}

TEST(InstantiateTest, CopyRunsMomentsWithFinalPoseAndComponentOverloadReturnsCounterpart) {
    engine::testing::TestEngine engine;
    Journal().clear();
    // A detached object belongs to no scene, so its components are attached but not created.
    auto* templateRoot = GameObject::CreateDetached("template");
    auto* probe = templateRoot->AddComponent<Probe>("t");
    EXPECT_TRUE(Journal().empty()) << "templates never run";

    struct PoseReader : Behaviour {
        Vector3 seen;
        // Notes the position at the moment of creation. If the copy were created first and moved
        // afterwards, this would not read (5, 0, 0).
        void OnCreate() override { seen = transform()->position(); }
    };
    templateRoot->AddComponent<PoseReader>();
    // Given a component, Instantiate copies its whole object and returns the matching component of
    // the copy, not the object.
    Probe* copy = Instantiate(probe, Vector3(5, 0, 0), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, probe);
    EXPECT_EQ(copy->gameObject()->GetComponent<PoseReader>()->seen, Vector3(5, 0, 0));
    // There is one create and one enable, both from the copy, which carries the template's label
    // "t".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"t:create", "t:enable"}));
    EXPECT_EQ(copy->gameObject()->scene(), SceneManager::GetActiveScene());
}

// ---------------------------------------------------------------- Scenes

TEST(SceneTest, AdditiveLoadReportsProgressAndUnloadDestroysRoots) {
    engine::testing::TestEngine engine;
    Journal().clear();
    SceneManager::RegisterScene("Main", [](Scene) { GameObject::Create("main"); });
    SceneManager::RegisterScene("Levels/Looping/Level 1", [](Scene) {
        GameObject::Create("level")->AddComponent<Probe>("level");
    });
    SceneManager::LoadScene("Main");
    auto op = SceneManager::LoadSceneAsync("Levels/Looping/Level 1", LoadSceneMode::Additive);
    // Has to be set before the frame is stepped, or the load could complete in it.
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone);
    engine.StepFrame();
    // Progress stops at 0.9 while activation is held back, so a caller waiting for 1 would wait
    // forever.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    engine.StepFrames(3);
    EXPECT_FALSE(op->isDone) << "waits for activation";
    op->allowSceneActivation = true;
    engine.StepFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main") << "additive loads keep the active scene";
    Scene level = SceneManager::GetSceneByPath("Levels/Looping/Level 1");
    ASSERT_TRUE(level.IsValid());
    // The name is the last part of the path, so "Levels/Looping/Level 1" gives "Level 1".
    EXPECT_EQ(level.name(), "Level 1");
    EXPECT_EQ(level.rootCount(), 1);

    auto unload = SceneManager::UnloadSceneAsync(level);
    engine.StepFrame();
    EXPECT_TRUE(unload->isDone);
    // The handle stays in the caller's hands after the unload but no longer counts as valid.
    EXPECT_FALSE(level.IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(Journal().back(), "level:destroy");
}

TEST(SceneTest, UnknownPathFailsAtOnce) {
    engine::testing::TestEngine engine;
    auto op = SceneManager::LoadSceneAsync("Nope");
    // Nothing needs stepping: the operation comes back already done. A caller must look at failed
    // as well, because isDone alone does not mean success.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "Nope"));
}

TEST(SceneTest, SurvivorsStayAcrossSingleLoadsAndReparentingJoinsParentScene) {
    engine::testing::TestEngine engine;
    SceneManager::RegisterScene("A", [](Scene) { GameObject::Create("a"); });
    SceneManager::RegisterScene("B", [](Scene) { GameObject::Create("b"); });
    SceneManager::LoadScene("A");
    auto* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    auto* loose = GameObject::Create("loose");
    // The child was never marked itself; it joins the survivors' scene through its parent.
    loose->transform()->SetParent(keeper->transform());
    EXPECT_EQ(loose->scene(), SceneManager::DontDestroyOnLoadScene());
    SceneManager::LoadScene("B");
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    // A has been replaced by B, and the survivors' scene is not included in the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(SceneTest, FindObjectsOfTypeHonoursInactiveFlag) {
    engine::testing::TestEngine engine;
    GameObject::Create("on")->AddComponent<Probe>("on");
    auto* off = GameObject::Create("off");
    // Added while the object is active, so the probe has been created by the time the object is
    // switched off.
    off->AddComponent<Probe>("off");
    off->SetActive(false);
    GameObject::CreateDetached("template")->AddComponent<Probe>("t");
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    // The flag adds the inactive object but not the template, hence 2 and not 3.
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
}

}  // namespace

namespace {

// Bare asset type that takes its constructors from the base.
struct Note : engine::Asset {
    using Asset::Asset;
};

TEST(DestroyTest, AssetsLeaveTheirRegistryAndSharedObjectsAreNotFreed) {
    engine::testing::TestEngine engine;
    // The registry holds this one, so destroying it must also remove its entry; otherwise Find
    // would return a dead asset.
    auto* asset = AssetRegistry::Create<Note>("note");
    Ref<Object> assetRef(asset);
    Destroy(asset);
    engine.StepFrame();
    EXPECT_FALSE(assetRef);
    EXPECT_EQ(AssetRegistry::Find<Note>("note"), nullptr);

    auto shared = std::make_shared<Note>("shared");
    // The shared pointer still owns this object. If the engine freed it here, it would be freed a
    // second time when the pointer goes out of scope.
    Destroy(shared.get());
    engine.StepFrame();
    EXPECT_EQ(shared->name, "shared") << "still owned by its shared pointer";
    // The refusal is not silent: a warning naming the object is logged.
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "shared"));
}

}  // namespace
