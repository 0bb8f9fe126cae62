/*
 * Exercises the transform tree, component lookup, activity in the hierarchy, layer masks and
 * input. Objects are built by hand under a TestEngine, and most results are read straight after
 * the change, without a frame in between. Input is the exception: injected touches, keys and mouse
 * events become visible through Input only after StepFrame. Deferred destruction also needs a
 * frame to finish.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Messages.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    engine::testing::TestEngine engine;
    auto* parent = GameObject::Create("parent");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->set_localScale({2, 2, 2});
    auto* child = GameObject::Create("child");
    child->transform()->set_position({10, 0, 2});

    // Keeping the world pose makes the parent work out new local values. The child sits (0, 0, 2)
    // from the parent in the world; undoing the turn gives (-2, 0, 0), and undoing the scale gives
    // (-1, 0, 0).
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 2));
    // +Z of the world is -X of a parent turned 90 degrees about Y, and the parent doubles sizes.
    EXPECT_EQ(child->transform()->localPosition(), Vector3(-1, 0, 0));
    // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), turns to (2,
    // 0, 0) and lands at (12, 0, 0).
    EXPECT_EQ(parent->transform()->TransformPoint({0, 0, 1}), Vector3(12, 0, 0));
    EXPECT_EQ(parent->transform()->forward(), Vector3(1, 0, 0));

    auto* other = GameObject::Create("other");
    other->transform()->set_localPosition({1, 0, 0});
    // With false the local values stay and the world pose moves: (1, 0, 0) doubles to (2, 0, 0),
    // turns to (0, 0, -2) and lands at (10, 0, -2).
    other->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(other->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(other->transform()->position(), Vector3(10, 0, -2));
    EXPECT_EQ(parent->transform()->InverseTransformPoint(other->transform()->position()), Vector3(1, 0, 0));
}

TEST(TransformTest, HierarchyQueriesAndCycles) {
    engine::testing::TestEngine engine;
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
    EXPECT_EQ(root->transform()->Find("a/c"), nullptr);
    // b is already a descendant of root. If this were accepted, a walk up the parents would never
    // end.
    root->transform()->SetParent(b->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr) << "a cycle is refused";

    auto* c = GameObject::Create("c");
    c->transform()->SetParent(root->transform());
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    // Moving c to the front pushes a from index 0 to 1.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

// What mirrors poses (physics) trusts these stamps to skip whatever has not changed.
TEST(TransformTest, StampsFollowChangesUpTheChain) {
    engine::testing::TestEngine engine;
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    auto* other = GameObject::Create("Other");
    Transform* t = child->transform();

    // The count is shared by all transforms. A reader remembers it and later treats a stamp above
    // the remembered value as a change.
    uint64_t seen = Transform::changeCount();
    EXPECT_LE(t->hierarchyStamp(), seen);
    root->transform()->set_localScale({2, 2, 2});
    EXPECT_GT(t->hierarchyStamp(), seen) << "a parent's change is the child's";
    // Read again so that the scale change above no longer counts as new.
    seen = Transform::changeCount();
    other->transform()->set_position({1, 0, 0});
    EXPECT_LE(t->hierarchyStamp(), seen) << "another object's change is not";

    // The parent stamp tracks who the ancestors are, not where they are, so it is measured from
    // its own starting point.
    const uint64_t parents = Transform::changeCount();
    root->transform()->Rotate({0, 90, 0});
    EXPECT_LE(t->hierarchyParentStamp(), parents) << "a move leaves the chain of parents as it was";
    root->transform()->SetParent(other->transform(), true);
    EXPECT_GT(t->hierarchyParentStamp(), parents) << "a new grandparent changes the child's chain";
}

TEST(TransformTest, ZeroQuaternionNeverBecomesNaN) {
    engine::testing::TestEngine engine;
    auto* go = GameObject::Create("a");
    // A zero quaternion has no length to divide by when normalising, so it has to end up acting as
    // no rotation, which leaves forward on +Z.
    go->transform()->set_rotation(Quaternion(0, 0, 0, 0));
    Vector3 f = go->transform()->forward();
    EXPECT_EQ(f, Vector3::forward());
    // NaN is unequal to everything, itself included, so the comparison with identity can pass only
    // if the bad value was replaced.
    go->transform()->set_localRotation(Quaternion(NAN, 0, 0, 1));
    EXPECT_TRUE(go->transform()->localRotation() == Quaternion::identity());
}

// Adds 1 per Ping where Derived adds 10, so the hit count tells which override ran.
struct Base : Behaviour {
    int hits = 0;
    virtual void Ping() { ++hits; }
};
struct Derived : Base {
    void Ping() override { hits += 10; }
};
// Attached to no object, so that a lookup for it has to come back empty.
struct Other : Behaviour {};

TEST(ComponentQueryTest, ChildrenParentsInactiveAndDerivedTypes) {
    engine::testing::TestEngine engine;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    auto* derived = child->AddComponent<Derived>();
    // With the child inactive, lookups skip its component unless the caller passes true.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), derived);
    // The search upwards starts at the object itself, so the child's own component is found.
    EXPECT_EQ(child->GetComponentInParent<Base>(true), derived);
    child->SetActive(true);
    // Added after the child's component yet expected first in the list: the order comes from the
    // hierarchy, not from when components were attached.
    auto* rootBase = root->AddComponent<Base>();
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Base>().front(), rootBase) << "hierarchy order, self first";
    EXPECT_EQ(child->GetComponentInParent<Other>(), nullptr);

    // Registered through a pointer to the base method. Calling a virtual method that way still
    // picks the override, so the child's Derived gains 10 rather than 1.
    Messages::Register<Base>("Ping", &Base::Ping);
    child->SendMessage("Ping");
    // An unregistered name reaches no method, and the call simply has to return.
    root->SendMessage("NoSuchOperation");
    EXPECT_EQ(derived->hits, 10);
}

// Activity in the hierarchy is kept as objects change rather than walked up on each ask: every
// change must show at once on the whole subtree below it.
TEST(ActiveInHierarchyTest, EveryChangeShowsAtOnceBelowIt) {
    engine::testing::TestEngine engine;
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle");
    auto* leaf = GameObject::Create("leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    ASSERT_TRUE(leaf->activeInHierarchy());

    root->SetActive(false);
    EXPECT_FALSE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy()) << "a grandparent's deactivation reaches the leaf";
    // Switched off while the root is already off. The leaf has to remember its own switch, so that
    // turning the root back on does not wake it.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(middle->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy()) << "its own switch still holds";
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());

    auto* off = GameObject::Create("off");
    off->SetActive(false);
    middle->transform()->SetParent(off->transform());
    EXPECT_FALSE(leaf->activeInHierarchy()) << "moved under an inactive parent";
    middle->transform()->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy()) << "and out again";

    // A copy of an inactive template's subtree, placed under an active and an inactive parent.
    auto* templateRoot = GameObject::CreateDetached("template");
    auto* templateChild = GameObject::CreateDetached("templateChild");
    templateChild->transform()->SetParent(templateRoot->transform());
    // Only the root's switch goes off; the child's own stays on. That is why activating the copy's
    // root below is enough to make the copied child active.
    templateRoot->SetActive(false);
    EXPECT_FALSE(templateChild->activeInHierarchy()) << "objects of no scene are never active";
    GameObject* copy = Instantiate(templateRoot, root->transform());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    // The source is active by now, so only the inactive parent keeps this second copy from being
    // active.
    GameObject* hidden = Instantiate(copy, off->transform());
    EXPECT_FALSE(hidden->transform()->GetChild(0)->gameObject()->activeInHierarchy());

    // A parent destroyed mid-frame keeps its subtree as it was until the end of the frame.
    Destroy(middle);
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Taken before the frame because the leaf goes with its parent, after which the raw pointer
    // may no longer be used. The Ref reads as empty instead.
    Ref<GameObject> leafRef(leaf);
    engine.StepFrame();
    EXPECT_FALSE(leafRef);
}

TEST(LayerMaskTest, NamesAndMasks) {
    engine::testing::TestEngine engine;
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(31, "Last");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Default is layer 0 and Ground is layer 8, giving 1 + 256 = 257. The unknown name adds no
    // bit.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Ground", "Nope"}), (1 << 0) | (1 << 8));
    LayerMask last(LayerMask::GetMask({"Last"}));
    // Layer 31 is the sign bit of a 32-bit int, so the mask is negative and a test for a value
    // above zero would miss it.
    EXPECT_TRUE(last.Contains(31));
    // -1 is what NameToLayer gives for an unknown name, so it must not count as contained.
    EXPECT_FALSE(last.Contains(-1));
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST(InputTest, TouchPhasesFromInjectedEvents) {
    engine::testing::TestEngine engine;
    engine.TouchDown(0, {100, 200});
    engine.StepFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    engine.TouchMove(0, {110, 190});
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    engine.TouchUp(0, {110, 190});
    engine.StepFrame();
    // A lifted finger stays listed for one frame as Ended and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A tap within one frame still shows both its press and its release.
    engine.TouchDown(1, {5, 5});
    engine.TouchUp(1, {5, 5});
    engine.StepFrame();
    // The argument is an index into the current touches, not the finger's id: finger 1 is found at
    // index 0. Its release, though injected in the same frame, is held back to the next one.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.StepFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, MouseAndKeysEdges) {
    engine::testing::TestEngine engine;
    engine.MouseMove({3, 4});
    engine.MouseButton(0, true);
    engine.Key(KeyCode::Escape, true);
    engine.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector3(3, 4, 0));
    engine.StepFrame();
    // The down edge lasts a single frame, while the held state goes on until the release.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    engine.MouseButton(0, false);
    engine.Key(KeyCode::Escape, false);
    engine.StepFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // On the release frame the key no longer counts as held, even though its up edge is set.
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
