/*
 * Pins down a collection of free helper functions: text formatting and parsing, rounding and angle
 * arithmetic, random picks, list and grid operations, and helpers for layers, transforms,
 * rigidbodies and components. Pure helpers are called without an engine, while tests that create
 * game objects first set up a TestEngine. The random generator, the layer names and the culture
 * are shared global state, so tests seed, set or reset them where the result depends on them.
 */
#include "util/TavikExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/CultureInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace TE = game::TavikExtensions;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

namespace {

// --- text

TEST(TavikExtensionsTest, IsNullOrEmpty) {
    // The cast selects the C string overload, since a bare nullptr does not name a type.
    EXPECT_TRUE(TE::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(TE::IsNullOrEmpty(""));
    // Text made of whitespace alone counts as empty, including the no-break and the ideographic
    // space, so an ASCII check is not enough.
    EXPECT_TRUE(TE::IsNullOrEmpty("   "));
    EXPECT_TRUE(TE::IsNullOrEmpty("\t"));
    EXPECT_TRUE(TE::IsNullOrEmpty("\u00A0\u3000"));
    EXPECT_FALSE(TE::IsNullOrEmpty(" a "));
    EXPECT_FALSE(TE::IsNullOrEmpty(std::string("x")));
}

TEST(TavikExtensionsTest, ToKMBFormatTable) {
    // The unit is chosen before rounding to one decimal: 999999 is 999.999 thousand and prints as
    // 1000K, not 1M. K already applies just above 999, so 999.5 gives 1K. 1e6 prints as 1M, but
    // 1e9 still prints as 1000M. A minus sign does not change the unit.
    const std::vector<std::pair<float, std::string>> cases = {
        {999, "999"},           {999.5f, "1K"},        {1000, "1K"},          {1234, "1.2K"},
        {-1500, "-1.5K"},       {999999, "1000K"},     {1000000, "1M"},       {15300000, "15.3M"},
        {1000000000, "1000M"},  {2500000000.0f, "2.5B"}, {-2500000000.0f, "-2.5B"}, {0.5f, "0.5"},
        {-999, "-999"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(TE::ToKMBFormat(num), text) << num;
    EXPECT_EQ(TE::ToKMBFormat(1234), "1.2K");
}

TEST(TavikExtensionsTest, ContainsSubstringSlidesAWindow) {
    // A plain find would give false here: the text ends in "tower" and holds no "towers", yet the
    // expected result is true.
    EXPECT_TRUE(TE::ContainsSubstring("shoot the tower", "towers"));
    EXPECT_FALSE(TE::ContainsSubstring("abc", "xyzw"));
    EXPECT_FALSE(TE::ContainsSubstring("abc", "xyzwv"));
    EXPECT_TRUE(TE::ContainsSubstring("abc", ""));
    EXPECT_TRUE(TE::ContainsSubstring("abc", "bc"));
}

TEST(TavikExtensionsTest, OrdinalsTable) {
    // The number text depends on the culture, as in the decimal point of "2.5th", so it is fixed
    // here and reset at the end for later tests.
    engine::CultureInfo::SetCurrent(*engine::CultureInfo::Find("en-US"));
    // The last two digits decide before the last one: 111 ends in 11 and takes th, while 101 ends
    // in 01 and takes st. A fraction takes th; zero and negative numbers get no suffix.
    const std::vector<std::pair<float, std::string>> cases = {
        {1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},   {11, "11th"}, {12, "12th"},
        {13, "13th"}, {21, "21st"},   {101, "101st"}, {111, "111th"}, {112, "112th"}, {2.5f, "2.5th"},
        {0, "0"},     {-3, "-3"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(TE::ToOrdinalsFormat(num), text) << num;
    EXPECT_EQ(TE::ToOrdinalsFormat(22), "22nd");
    engine::CultureInfo::ResetCurrent();
}

TEST(TavikExtensionsTest, TextShapes) {
    EXPECT_EQ(TE::SpaceBeforeCapitalLetters("levelNumber"), "level Number");
    // A space goes before each capital except one at the start, so runs of capitals are split up
    // too.
    EXPECT_EQ(TE::SpaceBeforeCapitalLetters("UIView"), "U I View");
    EXPECT_EQ(TE::SpaceBeforeCapitalLetters(""), "");
    EXPECT_EQ(TE::ToUpperFirstCharacter("hello"), "Hello");
    EXPECT_EQ(TE::ToUpperFirstCharacter(""), "");
    // The first character takes two bytes in UTF-8, so upper-casing the first byte alone would not
    // work.
    EXPECT_EQ(TE::ToUpperFirstCharacter("\u00e9t\u00e9"), "\u00c9t\u00e9");
    // The replacement runs from comma to dot, the reverse of the order in the function's name.
    EXPECT_EQ(TE::ReplaceDotByComma("1,5"), "1.5");
}

TEST(TavikExtensionsTest, VectorParsing) {
    // The capture collects warnings over the whole test, so the zero counts are checked before the
    // first input that does warn.
    engine::LogCapture log;
    EXPECT_EQ(TE::ToVector3("(1, 2, 3)"), Vector3(1, 2, 3));
    EXPECT_EQ(TE::ToVector3("1,2,3"), Vector3(1, 2, 3));
    EXPECT_EQ(TE::ToVector3("(1.00, 2.50, -3.00)"), Vector3(1, 2.5f, -3));
    EXPECT_EQ(TE::ToVector3(" 1e1 , -2 ,+3 "), Vector3(10, -2, 3));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // A component that is no number becomes 0 without a warning. A wrong number of components
    // gives the zero vector and does warn.
    EXPECT_EQ(TE::ToVector3("1,x,3"), Vector3(1, 0, 3));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(TE::ToVector3("1,2"), Vector3::zero());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wrong Vector3 format!"));
    EXPECT_EQ(TE::ToVector2("(4, 5)"), Vector2(4, 5));
    EXPECT_EQ(TE::ToVector2("1,2,3"), Vector2::zero());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wrong Vector2 format!"));
}

// --- numbers

TEST(TavikExtensionsTest, RoundToNearestHalfToEven) {
    struct Case {
        float value, round, expected;
    };
    // The expected values follow from dividing by the step, rounding half to even and multiplying
    // back: 12.5 / 5 = 2.5 goes to 2 and gives 10, while 17.5 / 5 = 3.5 goes to 4 and gives 20.
    // The last row catches rounding done by adding 0.5, because 0.49999997 + 0.5 is 1 in float.
    const std::vector<Case> cases = {{2.5f, 1, 2},     {3.5f, 1, 4},   {-2.5f, 1, -2}, {0.75f, 0.5f, 1},
                                     {12.5f, 5, 10},   {17.5f, 5, 20}, {0.3f, 0.25f, 0.25f}, {2.4f, 1, 2},
                                     {-2.6f, 1, -3},   {0.49999997f, 1, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(TE::RoundToNearest(c.value, c.round), c.expected) << c.value;
    // 7.9 / 2 = 3.95 goes down to 3 and gives 6; 6.1 / 2 = 3.05 goes up to 4 and gives 8.
    EXPECT_FLOAT_EQ(TE::RoundToFloor(7.9f, 2), 6);
    EXPECT_FLOAT_EQ(TE::RoundToCeiling(6.1f, 2), 8);
}

TEST(TavikExtensionsTest, RemapAndAngles) {
    EXPECT_FLOAT_EQ(TE::Remap(15.0f, 0, 10, 0, 100), 150);
    // Without the flag the value is extrapolated past the output range; with it the result stops
    // at the end, 100.
    EXPECT_FLOAT_EQ(TE::Remap(15.0f, 0, 10, 0, 100, true), 100);
    // The input range runs backwards. The linear formula alone would give 0.5, but with clamping
    // the expected result is 0.
    EXPECT_FLOAT_EQ(TE::Remap(5.0f, 10, 0, 0, 1, true), 0);
    EXPECT_FLOAT_EQ(TE::Remap(5, 0, 10, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(TE::NormalizeValue(5, 0, 20), 0.25f);
    EXPECT_FLOAT_EQ(TE::GetRangedValueFromNormalized(0.25f, 10, 20), 12.5f);
    EXPECT_FLOAT_EQ(TE::WrapAngle(270), -90);
    // Angles above 180 are brought down by 360, whereas -270 stays as it is.
    EXPECT_FLOAT_EQ(TE::WrapAngle(-270), -270);
    EXPECT_FLOAT_EQ(TE::UnwrapAngle(-90), 270);
    // The result is 360 and not 0, so callers cannot assume a value below 360.
    EXPECT_FLOAT_EQ(TE::UnwrapAngle(-360), 360);
    // The limits apply to the signed angle, but the result is given as a positive one: 350 means
    // -10 and passes, while 300 means -60, stops at -30 and comes back as 330.
    EXPECT_FLOAT_EQ(TE::ClampAngle(350, -30, 30), 350);
    EXPECT_FLOAT_EQ(TE::ClampAngle(300, -30, 30), 330);
    EXPECT_FLOAT_EQ(TE::ClampAngle(45, -30, 30), 30);
    EXPECT_FLOAT_EQ(TE::ClampAngle(-10, -30, 30), 350);
}

TEST(TavikExtensionsTest, VectorsAndComparisons) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const Vector3 zeroed = TE::ZeroNaN({nan, inf, -2});
    EXPECT_EQ(zeroed.x, 0);
    // Only NaN is replaced; infinity passes through.
    EXPECT_EQ(zeroed.y, inf);
    EXPECT_EQ(TE::Abs({-1, 2, -3}), Vector3(1, 2, 3));
    const engine::Quaternion q = engine::Quaternion::Euler(10, 20, 30);
    // A quaternion and its negation describe the same rotation, so comparing component by
    // component would tell them apart.
    EXPECT_TRUE(TE::EqualsApproximately(q, engine::Quaternion(-q.x, -q.y, -q.z, -q.w)));
    EXPECT_FALSE(TE::EqualsApproximately(q, engine::Quaternion::identity()));
    // The tolerance lies between 5e-6 and 2e-5: an alpha of 0.99998 already differs from 1, while
    // 0.999995 does not.
    EXPECT_FALSE(TE::EqualsApproximately(engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 0.99998f)));
    EXPECT_TRUE(TE::EqualsApproximately(engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 0.999995f)));
}

// --- random picks

TEST(TavikExtensionsTest, IntegerRangesIncludeBothEnds) {
    // The fixed seed makes the outcome repeatable, and 300 draws over 3 values leave practically
    // no chance of missing one.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(TE::RandomValue(Vector2Int(3, 5)));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(TE::RandomValue(Vector2Int(4, 4)), 4);
}

TEST(TavikExtensionsTest, IntegerRangeAtTheIntMaximumDoesNotOverflow) {
    engine::Random::InitState(11);
    // Turning the inclusive end into an exclusive one by adding 1 would overflow int here.
    for (int i = 0; i < 50; ++i) {
        EXPECT_GE(TE::RandomValue(Vector2Int(INT_MAX - 2, INT_MAX)), INT_MAX - 2);
        EXPECT_EQ(TE::RandomValue(Vector2Int(INT_MAX, INT_MAX)), INT_MAX);
    }
    std::set<bool> signs;
    // The full range holds 2^32 values, so its width does not fit in an int either. Seeing both
    // signs shows that the draws are not stuck in one half.
    for (int i = 0; i < 50; ++i) signs.insert(TE::RandomValue(Vector2Int(INT_MIN, INT_MAX)) < 0);
    EXPECT_EQ(signs.size(), 2u);
}

TEST(TavikExtensionsTest, EmptyCollectionsGiveDefaults) {
    // An empty collection gives the default of its element type: null for pointers, zero for
    // numbers and vectors, an empty string for text. The seeded form behaves the same.
    EXPECT_EQ(TE::RandomItem(std::vector<engine::GameObject*>{}), nullptr);
    EXPECT_EQ(TE::RandomItem(std::vector<Vector2Int>{}, 5), Vector2Int::zero());
    EXPECT_EQ(TE::FirstItem(std::vector<Vector2>{}), Vector2::zero());
    EXPECT_EQ(TE::LastItem(std::vector<std::string>{}), "");
    EXPECT_EQ(TE::GetRandomValue(std::map<std::string, int>{}), 0);
    const std::map<std::string, int> one{{"a", 7}};
    EXPECT_EQ(TE::GetRandomValue(one), 7);
    EXPECT_TRUE(TE::IsIndexOutOfRange(std::vector<float>{1, 2}, 2));
    EXPECT_TRUE(TE::IsIndexOutOfRange(std::vector<float>{1, 2}, -1));
    EXPECT_FALSE(TE::IsIndexOutOfRange(std::vector<float>{1, 2}, 1));
}

TEST(TavikExtensionsTest, SeededShuffleRepeatsAndRestoresTheReadSeed) {
    const std::vector<int> reference{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    engine::Random::InitState(1234);
    // The seed is read before the shuffle, because the call puts the generator back to this value
    // when it is done.
    const int s0 = engine::Random::seed();
    std::vector<int> first(10), second(10);
    TE::Shuffle(first, reference, 42);
    std::vector<float> after;
    // These draws advance the generator between the two shuffles, so equal results show that the
    // order depends on the seed argument and not on the current state.
    for (int i = 0; i < 3; ++i) after.push_back(engine::Random::value());
    TE::Shuffle(second, reference, 42);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, reference);
    // Sorting a copy shows that the shuffle neither lost nor repeated an element.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, reference);
    // The draws after the call follow from the seed value read at its start.
    engine::Random::InitState(s0);
    for (float value : after) EXPECT_EQ(engine::Random::value(), value);
}

TEST(TavikExtensionsTest, SeededItemPickIsReproducible) {
    const std::vector<int> items{10, 20, 30, 40, 50};
    const int a = TE::RandomItem(items, 99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TE::RandomItem(items, 99), a);
}

TEST(TavikExtensionsTest, ConsecutiveUnseededShufflesOfEqualListsDiffer) {
    engine::Random::InitState(5);
    std::vector<int> a(20), b;
    for (int i = 0; i < 20; ++i) a[static_cast<size_t>(i)] = i;
    b = a;
    // The generator has to carry on from one call to the next; starting each call from the same
    // seed would give two equal orders.
    TE::Shuffle(a);
    TE::Shuffle(b);
    EXPECT_NE(a, b);
    // In this form the values come from the reference, and c and d supply the slots to fill.
    std::vector<int> c(20), d(20), reference = b;
    TE::Shuffle(c, reference);
    TE::Shuffle(d, reference);
    EXPECT_NE(c, d);
}

TEST(TavikExtensionsTest, ShuffleWithListsOfDifferentLengthsStaysInRange) {
    engine::LogCapture log;
    const std::vector<int> reference{1, 2, 3};
    // Zeros and -1 do not occur in the reference, so they reveal which slots were written: the
    // first 3 receive its values in some order and the last 2 stay untouched.
    std::vector<int> longer{0, 0, 0, 0, -1};
    TE::Shuffle(longer, reference, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "List & Reference List have different item count!"));
    std::vector<int> firstThree(longer.begin(), longer.begin() + 3);
    std::sort(firstThree.begin(), firstThree.end());
    EXPECT_EQ(firstThree, reference);
    EXPECT_EQ(longer[3], 0);
    EXPECT_EQ(longer[4], -1);
    // With fewer slots than values, the two slots must receive two different entries.
    std::vector<int> shorter(2);
    TE::Shuffle(shorter, reference, 3);
    EXPECT_NE(shorter[0], shorter[1]);
    std::vector<int> none(3);
    // An empty reference has nothing to hand out, so the list keeps its zeros.
    TE::Shuffle(none, std::vector<int>{}, 3);
    EXPECT_EQ(none, (std::vector<int>{0, 0, 0}));
}

// --- lists

TEST(TavikExtensionsTest, RotateGrid) {
    const TE::Grid<char> grid{{'a', 'b', 'c'}, {'d', 'e', 'f'}};
    // The directions hold when row 0 is drawn at the bottom: the left column a, d then becomes the
    // top row, which is the last one in the result. Drawn with row 0 on top, the two results look
    // swapped.
    EXPECT_EQ(TE::RotateClockwise(grid), (TE::Grid<char>{{'c', 'f'}, {'b', 'e'}, {'a', 'd'}}));
    EXPECT_EQ(TE::RotateAntiClockwise(grid), (TE::Grid<char>{{'d', 'a'}, {'e', 'b'}, {'f', 'c'}}));
    EXPECT_TRUE(TE::RotateClockwise(TE::Grid<char>{}).empty());
}

TEST(TavikExtensionsTest, RemoveNullsDropsEmptyAndDestroyedReferences) {
    engine::testing::TestEngine engine;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    auto* c = engine::GameObject::Create("c");
    std::vector<engine::Ref<engine::GameObject>> list{a, nullptr, b, c};
    // The object is gone once the frame has been stepped; its reference then reads as null, like
    // the empty entry. The survivors keep their order.
    engine::Destroy(c);
    engine.StepFrame();
    TE::RemoveNulls(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), a);
    EXPECT_EQ(list[1].Get(), b);
}

// --- layers and transforms

class SceneExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LayerMask::SetLayerName(8, "Player");
        engine::LayerMask::SetLayerName(31, "Last");
    }
    // Layer names are global and would otherwise carry over into later tests.
    void TearDown() override { engine::LayerMask::ResetLayerNames(); }
    engine::testing::TestEngine engine;
};

TEST_F(SceneExtensionsTest, LayerMaskTests) {
    const engine::LayerMask mask((1 << 8) | (1 << 31));
    EXPECT_TRUE(TE::Contains(mask, "Player"));
    // An unknown name is no layer (it once tested bit 31).
    EXPECT_FALSE(TE::Contains(mask, "Nope"));
    // The list form asks whether the names cover the whole mask: Player and Last together do,
    // while Player alone leaves out bit 31. Unknown names in the list are ignored.
    EXPECT_TRUE(TE::Contains(mask, std::vector<std::string_view>{"Player", "Last", "Nope"}));
    EXPECT_FALSE(TE::Contains(mask, std::vector<std::string_view>{"Player"}));
    auto* go = engine::GameObject::Create("g");
    TE::SetLayer(go, "Player");
    EXPECT_EQ(go->layer(), 8);
    // An unknown name leaves the layer as it was.
    TE::SetLayer(go, "Nope");
    EXPECT_EQ(go->layer(), 8);
    EXPECT_TRUE(TE::IsInLayerMask(go, "Player"));
    EXPECT_FALSE(TE::IsInLayerMask(go, "Nope"));
    EXPECT_TRUE(TE::IsInLayerMask(go, mask));
    EXPECT_TRUE(TE::IsInLayerMask(go, std::vector<std::string_view>{"Player"}));
}

TEST_F(SceneExtensionsTest, SetLayerRecursivelyReachesInactiveDescendants) {
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    // The inactive child sits between root and grandchild, so a walk over active objects would
    // stop before reaching the end.
    child->SetActive(false);
    auto* grandchild = engine::GameObject::Create("grandchild");
    grandchild->transform()->SetParent(child->transform());
    TE::SetLayerRecursively(root, "Player");
    EXPECT_EQ(grandchild->layer(), 8);
    // A null root is accepted and nothing happens.
    TE::SetLayerRecursively(nullptr, 3);
}

TEST_F(SceneExtensionsTest, FindRecursivelyIsDepthFirst) {
    auto* root = engine::GameObject::Create("root");
    auto* first = engine::GameObject::Create("first");
    first->transform()->SetParent(root->transform());
    auto* deepHand = engine::GameObject::Create("Hand");
    deepHand->transform()->SetParent(first->transform());
    auto* laterHand = engine::GameObject::Create("Hand");
    laterHand->transform()->SetParent(root->transform());
    // The search goes down through the first child before it looks at the second, so the deeper
    // Hand wins. The starting object itself is not compared, hence the null below.
    EXPECT_EQ(TE::FindRecursively(root->transform(), "Hand"), deepHand->transform());
    EXPECT_EQ(TE::FindRecursively(root->transform(), "root"), nullptr);
}

TEST_F(SceneExtensionsTest, LookAtTurnsTheNamedAxis) {
    auto* go = engine::GameObject::Create("g");
    // The chosen local axis is the one turned towards the target, so here up ends along +z instead
    // of forward.
    TE::LookAt(go->transform(), {0, 0, 5}, TE::Direction::Up);
    EXPECT_LT(engine::Vector3::Distance(go->transform()->up(), {0, 0, 1}), 1e-4f);
    TE::LookAt(go->transform(), {3, 0, 0}, TE::Direction::Right);
    EXPECT_LT(engine::Vector3::Distance(go->transform()->right(), {1, 0, 0}), 1e-4f);
    go->transform()->set_rotation(engine::Quaternion::identity());
    // From the identity rotation, facing +x is a yaw of 90 degrees, so a share of 0.5 gives 45.
    TE::SmoothLookAt(go->transform(), {10, 0, 0}, 0.5f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45, 1e-3f);
    // The target at the object's own position: only roll and offset apply.
    TE::LookAt(go->transform(), go->transform()->position(), TE::Direction::Forward, 30);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 30, 1e-3f);
    // Without a main camera the look-at-camera keeps the rotation instead of writing (0, 0, 0, 0).
    TE::LookAtCamera(go->transform());
    EXPECT_NEAR(go->transform()->eulerAngles().z, 30, 1e-3f);
    const engine::Quaternion r = go->transform()->rotation();
    EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.w));
}

TEST_F(SceneExtensionsTest, SetAngularVelocityTurnsAtMostOneStepShare) {
    auto* go = engine::GameObject::Create("body");
    auto* body = go->AddComponent<engine::Rigidbody>();
    // The body faces +z and the direction lies 90 degrees to its left. At 6 turns per second, a
    // step of 0.02 s allows 6 * 360 * 0.02 = 43.2 degrees. Divided by the step this is 2160
    // degrees, about 37.7 radians, per second, which equals the maximum set on the body.
    TE::SetAngularVelocity(body, {-1, 0, 0}, 6);
    EXPECT_NEAR(body->angularVelocity().y, -43.2f / 0.02f * 3.14159265f / 180.0f, 1e-2f);
    EXPECT_NEAR(body->maxAngularVelocity(), 6 * 2 * 3.14159265f, 1e-3f);
    // No physics step has run, so the body still faces +z and has nothing to turn.
    TE::SetAngularVelocity(body, {0, 0, 1}, 6);
    EXPECT_NEAR(body->angularVelocity().y, 0, 1e-6f);
    // A zero vector names no heading, so no turn may result from it.
    TE::SetAngularVelocity(body, Vector3::zero(), 6);
    EXPECT_NEAR(body->angularVelocity().y, 0, 1e-6f);
}

TEST_F(SceneExtensionsTest, Constraints) {
    using RC = engine::RigidbodyConstraints;
    auto* body = engine::GameObject::Create("body")->AddComponent<engine::Rigidbody>();
    TE::AddConstraints(body, std::vector<RC>{RC::FreezePositionX, RC::FreezeRotationY});
    EXPECT_TRUE(TE::HasContraints(body, RC::FreezePositionX | RC::FreezeRotationY));
    // Every flag in the list has to be set, which an empty list meets trivially.
    EXPECT_TRUE(TE::HasContraints(body, std::vector<RC>{}));
    // This flag is not set, so removing it must change nothing; toggling the bit would add it
    // instead.
    TE::RemoveConstraints(body, RC::FreezePositionZ);
    EXPECT_EQ(body->constraints(), RC::FreezePositionX | RC::FreezeRotationY);
    TE::RemoveConstraints(body, RC::FreezePositionX);
    EXPECT_FALSE(TE::HasContraints(body, RC::FreezePositionX));
}

TEST(TavikExtensionsTest, HsvRoundTripsAndForcesAlphaOne) {
    engine::Color color(1, 0, 0, 0.3f);
    EXPECT_FLOAT_EQ(TE::GetHue(color), 0);
    // The largest channel is 0.5 and the smallest 0.25, so the saturation is (0.5 - 0.25) / 0.5 =
    // 0.5 and the value is the largest channel.
    EXPECT_FLOAT_EQ(TE::GetSaturation(engine::Color(0.5f, 0.25f, 0.5f, 1)), 0.5f);
    EXPECT_FLOAT_EQ(TE::GetValue(engine::Color(0.5f, 0.25f, 0.5f, 1)), 0.5f);
    // The colour is changed in place as well as returned, which is why both alphas are checked. A
    // hue of 1/3 is pure green.
    const engine::Color green = TE::SetHue(color, 1.0f / 3.0f);
    EXPECT_NEAR(green.g, 1, 1e-5f);
    EXPECT_NEAR(green.r, 0, 1e-5f);
    EXPECT_EQ(color.a, 1);
    EXPECT_EQ(green.a, 1);
    engine::Color grey(0.5f, 0.5f, 0.5f, 0);
    TE::SetValue(grey, 2);
    EXPECT_NEAR(grey.r, 2, 1e-5f);  // no clamping
}

}  // namespace

namespace {

struct Tuning : engine::Behaviour {
    float speed = 1;
    std::string label = "a";
    engine::Ref<engine::GameObject> target;
    // Settings only: the engine's bookkeeping of the behaviour stays its own.
    Tuning& operator=(const Tuning& other) {
        speed = other.speed;
        label = other.label;
        target = other.target;
        return *this;
    }
    // Declaring a copy constructor removes the implicit default one, which is needed to add the
    // component without arguments.
    Tuning() = default;
    Tuning(const Tuning&) = default;
};
// A distinct kind with the same settings, which stays unregistered for copying.
struct OtherTuning : Tuning {};

// --- component searches

struct Unit : engine::Behaviour {};
// Derived from Unit, so a search for Unit has to accept it, while a search for Leader must not
// accept a plain Unit.
struct Leader : Unit {};
struct Marker : engine::Behaviour {};

// The searches learn once per kind whether it is the asked one: their answers must stay the
// engine's own for derived kinds, unrelated kinds, parts marked for destruction, inactive parents,
// and parts added after a kind was learnt.
TEST(TavikExtensionsSearchTest, FindsWhatTheEngineSearchesFind) {
    engine::testing::TestEngine engine;
    auto* root = engine::GameObject::Create("root");
    auto* middle = engine::GameObject::Create("middle");
    auto* leaf = engine::GameObject::Create("leaf");
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    leaf->AddComponent<Marker>();
    auto* rootLeader = root->AddComponent<Leader>();
    // Compares the helpers with the engine's searches from all three objects, with and without
    // inactive ones. It is repeated after changes to the hierarchy, when the kinds are already
    // learnt and an outdated answer would show.
    auto check = [&](const char* when) {
        for (engine::GameObject* go : {root, middle, leaf}) {
            for (bool inactive : {false, true}) {
                EXPECT_EQ(TE::FindComponentInParent<Unit>(go, inactive), go->GetComponentInParent<Unit>(inactive))
                    << when << " " << go->name;
                EXPECT_EQ(TE::FindComponentInParent<Leader>(go, inactive), go->GetComponentInParent<Leader>(inactive))
                    << when << " " << go->name;
                EXPECT_EQ(TE::FindComponentInChildren<Unit>(go, inactive), go->GetComponentInChildren<Unit>(inactive))
                    << when << " " << go->name;
                EXPECT_EQ(TE::FindComponentInChildren<Marker>(go, inactive),
                          go->GetComponentInChildren<Marker>(inactive))
                    << when << " " << go->name;
            }
            EXPECT_EQ(TE::FindComponent<Unit>(go), go->GetComponent<Unit>()) << when << " " << go->name;
            EXPECT_EQ(TE::FindComponent<Marker>(go), go->GetComponent<Marker>()) << when << " " << go->name;
        }
    };
    check("a derived kind on the root");
    EXPECT_EQ(TE::FindComponentInParent<Unit>(leaf, true), rootLeader);
    EXPECT_EQ(TE::FindComponentInParent<Marker>(root, true), nullptr);
    auto* middleUnit = middle->AddComponent<Unit>();
    check("a nearer one added later");
    EXPECT_EQ(TE::FindComponentInParent<Unit>(leaf, true), middleUnit);
    middle->SetActive(false);
    check("its object switched off");
    // Leaving out inactive objects skips the middle one, so the search goes on up to the root.
    EXPECT_EQ(TE::FindComponentInParent<Unit>(leaf, false), rootLeader);
    middle->SetActive(true);
    // No frame is stepped after this, so the part is marked but not yet removed, and the searches
    // have to pass over it.
    engine::Destroy(middleUnit);
    check("the nearer one marked for destruction");
    EXPECT_EQ(TE::FindComponentInParent<Unit>(leaf, true), rootLeader);
    EXPECT_EQ(TE::FindComponent<Unit>(nullptr), nullptr);
    EXPECT_EQ(TE::FindComponentInParent<Unit>(nullptr, true), nullptr);

    // Objects seen without one, then given one, and objects in the places of destroyed ones.
    std::vector<engine::GameObject*> bare;
    for (int i = 0; i < 8; ++i) {
        bare.push_back(engine::GameObject::Create("bare"));
        // One part each, as many as the newcomers below get: only the handle tells them apart.
        bare.back()->AddComponent<Marker>();
        // Searching before the part exists means that a remembered miss would show up once a Unit
        // is added below.
        EXPECT_EQ(TE::FindComponent<Unit>(bare.back()), nullptr);
    }
    Unit* given = bare[3]->AddComponent<Unit>();
    EXPECT_EQ(TE::FindComponent<Unit>(bare[3]), given);
    // Immediate destruction lets the objects created next take over the freed places, where an
    // answer kept for an old object could be mistaken for theirs.
    for (engine::GameObject* go : bare) engine::DestroyImmediate(go);
    for (int i = 0; i < 8; ++i) {
        auto* again = engine::GameObject::Create("again");
        Unit* unit = again->AddComponent<Unit>();
        EXPECT_EQ(TE::FindComponent<Unit>(again), unit);
        EXPECT_EQ(TE::FindComponentInChildren<Unit>(again, false), unit);
    }
}

TEST(TavikExtensionsCopyTest, RegisteredKindsCopyTheirSettingsAndOthersGiveNone) {
    engine::testing::TestEngine engine;
    // Copying works per registered kind. Registering Tuning does not cover OtherTuning, although
    // that derives from it.
    game::TavikExtensions::RegisterCopyable<Tuning>();
    auto* source = engine::GameObject::Create("source")->AddComponent<Tuning>();
    source->speed = 7;
    source->label = "fast";
    source->target = source->gameObject();
    auto* holder = engine::GameObject::Create("holder");
    // Creates a separate component on holder and copies the three settings into it.
    Tuning* added = game::TavikExtensions::AddComponent(holder, source);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->speed, 7);
    EXPECT_EQ(added->label, "fast");
    EXPECT_EQ(added->target.Get(), source->gameObject());
    EXPECT_EQ(added->gameObject(), holder) << "the owner stays";

    auto* other = holder->AddComponent<OtherTuning>();
    EXPECT_EQ(game::TavikExtensions::CopyComponentSettings(other, source), nullptr) << "kinds differ";
    EXPECT_EQ(game::TavikExtensions::CopyComponent(static_cast<Tuning*>(nullptr), source), nullptr);
    // Both sides are OtherTuning here, so the null comes from the missing registration and not
    // from differing kinds.
    auto* unregistered = engine::GameObject::Create("o")->AddComponent<OtherTuning>();
    EXPECT_EQ(game::TavikExtensions::CopyComponentSettings(other, unregistered), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogLevel::Warning, "cannot be copied"));
}

}  // namespace
