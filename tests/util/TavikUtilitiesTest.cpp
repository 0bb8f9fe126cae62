/*
 * Exercises the free helpers of TavikUtilities: culture-independent text, weighted picks,
 * geometry, screen scaling, quit handling and object finders. Pure helpers are called directly,
 * while those that need time, physics, a screen or live objects first build a TestEngine or a
 * UtilWorld on the stack, whose lifetime bounds the test. The quit tests subscribe listeners, shut
 * the engine down and then look at what the listeners recorded. Culture and random seed are set
 * through static calls, so a test that depends on them sets them itself.
 */
#include "UtilTestWorld.h"

#include "util/TavikExtensions.h"
#include "util/TavikUtilities.h"

#include "core/GameState.h"
#include "core/LevelState.h"
#include "core/TavikEvent.h"
#include "core/TavikGameState.h"
#include "core/TavikInt.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/text/CultureInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace TU = game::TavikUtilities;
using engine::Vector3;

namespace {

enum class Mood { Calm = 0, Angry = 1 };
// Has to stay in the same namespace as Mood: the formatting template can only find this overload
// through its argument's type.
std::string_view ToString(Mood mood) { return mood == Mood::Calm ? "Calm" : "Angry"; }
// Has no ToString overload on purpose, so its text falls back to the underlying number, 3.
enum class Plain { A = 3 };

TEST(TavikUtilitiesTest, InvariantTextTable) {
    // A culture with a decimal comma must not leak into the invariant texts.
    engine::CultureInfo::SetCurrent(*engine::CultureInfo::Find("fr-FR"));
    EXPECT_EQ(TU::ToStringInvariant(1.5f), "1.5");
    EXPECT_EQ(TU::ToStringInvariant(-0.25), "-0.25");
    EXPECT_EQ(TU::ToStringInvariant(true), "True");
    EXPECT_EQ(TU::ToStringInvariant(false, "F2"), "False");
    EXPECT_EQ(TU::ToStringInvariant(-42), "-42");
    EXPECT_EQ(TU::ToStringInvariant(1234, "N0"), "1,234");
    EXPECT_EQ(TU::ToStringInvariant(2.0f, "F2"), "2.00");
    EXPECT_EQ(TU::ToStringInvariant(Vector3(1, 2.5f, -3)), "(1.00, 2.50, -3.00)");
    EXPECT_EQ(TU::ToStringInvariant(Vector3(1, 2.5f, -3), "F1"), "(1.0, 2.5, -3.0)");
    // The tie 0.125 rounds away from zero to 0.13; rounding half to even would give 0.12.
    EXPECT_EQ(TU::ToStringInvariant(engine::Vector2(0.125f, 4)), "(0.13, 4.00)");
    EXPECT_EQ(TU::ToStringInvariant(Mood::Angry), "Angry");
    // Format "D" asks for the number even though the value has a name.
    EXPECT_EQ(TU::ToStringInvariant(Mood::Angry, "D"), "1");
    EXPECT_EQ(TU::ToStringInvariant(Plain::A), "3");
    EXPECT_EQ(TU::ToStringInvariant(game::GameState::Loaded), "Loaded");
    EXPECT_EQ(TU::ToStringInvariant(game::LevelState::Finished), "Finished");
    EXPECT_EQ(TU::ToStringInvariant(game::LevelState::Finished, "D"), "3");
    // 9 matches no named state, so the digits come back instead of a name or an empty text.
    EXPECT_EQ(TU::ToStringInvariant(static_cast<game::GameState>(9)), "9");
    EXPECT_EQ(TU::ToStringInvariant(engine::LayerMask(6)), "6");
    EXPECT_EQ(TU::ToStringInvariant(static_cast<const engine::Object*>(nullptr)), "");
    // The culture is static state. The checks above are EXPECTs, which do not leave the test on
    // failure, so this reset is still reached.
    engine::CultureInfo::ResetCurrent();
}

TEST(TavikUtilitiesTest, InvariantVectorTextsReadBack) {
    // Each component fits in two decimals, the default vector precision, and is exact in binary,
    // so the round trip can be compared for equality.
    const Vector3 v(1.25f, -2.5f, 300);
    EXPECT_EQ(game::TavikExtensions::ToVector3(TU::ToStringInvariant(v)), v);
}

TEST(TavikUtilitiesTest, ProbabilityPick) {
    EXPECT_EQ(TU::GetProbabilityObject(std::vector<int>{7}, {}), 7);
    // Three objects need two thresholds, the last object taking the rest. With only one the pick
    // yields a default int, 0, which is not in the list.
    EXPECT_EQ(TU::GetProbabilityObject(std::vector<int>{1, 2, 3}, {0.5f}), 0);
    // A fixed seed makes the 3000 rolls repeatable.
    engine::Random::InitState(3);
    std::vector<int> counts(3);
    // The objects equal their own positions, so the picked value doubles as the counter index.
    for (int i = 0; i < 3000; ++i) ++counts[static_cast<size_t>(TU::GetProbabilityObject(std::vector<int>{0, 1, 2}, {0.3f, 0.7f}))];
    // Thresholds 30, 70, 100 over rolls 0..99: 31, 40 and 29 in 100.
    EXPECT_NEAR(counts[0] / 3000.0, 0.31, 0.04);
    // A roll equal to a threshold still counts for that object: rolls 0 to 30 give the first, 31
    // to 70 the second, 71 to 99 the third. The 0.04 margin is over four standard deviations at
    // 3000 rolls.
    EXPECT_NEAR(counts[1] / 3000.0, 0.40, 0.04);
    EXPECT_NEAR(counts[2] / 3000.0, 0.29, 0.04);
    EXPECT_EQ(TU::GetProbabilityObject(std::vector<int>{5, 6}, {std::numeric_limits<float>::infinity()}), 6);
}

TEST(TavikUtilitiesTest, GeometryHelpers) {
    engine::testing::TestEngine engine;
    engine::Physics::set_gravity({0, -9.81f, 0});
    // Grows with the root of the height, not linearly: sqrt(2 * 9.81 * 1) is 4.429 and sqrt(2 *
    // 9.81 * 2) is 6.264, and both results lie about 0.356 above that.
    EXPECT_NEAR(TU::GetJumpForce(1), 4.785f, 1e-3f);
    EXPECT_NEAR(TU::GetJumpForce(2), 6.6199f, 1e-3f);
    EXPECT_FLOAT_EQ(TU::GetJumpForce(1, 0, 1, false), 0.65f);
    // The projection falls at x = 15, past the end, so it is clamped to the segment.
    EXPECT_EQ(TU::GetNearestPointOnLine({0, 0, 0}, {10, 0, 0}, {15, 3, 0}), Vector3(10, 0, 0));
    EXPECT_EQ(TU::GetNearestPointOnLine({0, 0, 0}, {10, 0, 0}, {-5, 3, 0}), Vector3(0, 0, 0));
    // A segment of zero length has no direction to project on; its start point is the answer, not
    // NaN.
    EXPECT_EQ(TU::GetNearestPointOnLine({1, 1, 1}, {1, 1, 1}, {5, 5, 5}), Vector3(1, 1, 1));
    // The same outside point as above is not clamped here, and the line's length of 2 does not
    // scale the result.
    EXPECT_EQ(TU::GetNearestPointOnInfiniteLine({0, 0, 0}, {2, 0, 0}, {-5, 3, 0}), Vector3(-5, 0, 0));
}

TEST(TavikUtilitiesTest, SmoothDampQuaternionTakesTheShortWay) {
    engine::testing::TestEngine engine;
    engine.StepFrame();
    // Starts from a NaN velocity to show that one bad value is replaced instead of spreading
    // through later frames.
    Vector3 velocity(std::nanf(""), 0, 0);
    const auto next = TU::SmoothDampQuaternion(engine::Quaternion::Euler(0, 350, 0), engine::Quaternion::Euler(0, 10, 0),
                                               velocity, 0.3f);
    EXPECT_FALSE(std::isnan(velocity.x));
    // From 350 to 10 degrees is +20 the short way and -340 the long way, so the sign of the
    // velocity tells which was taken.
    EXPECT_GT(velocity.y, 0);
    const float yaw = next.eulerAngles().y;
    EXPECT_TRUE(yaw > 350 || yaw < 10) << yaw;
}

TEST(TavikUtilitiesTest, ScreenRatioFallsBackToTheScreenWithoutCamera) {
    engine::testing::TestEngine engine;
    EXPECT_EQ(TU::GetReferenceScreenResolution(), engine::Vector2Int(1125, 2436));
    EXPECT_EQ(TU::GetScreenResolution(), engine::Vector2Int(0, 0));
    struct Case {
        int w, h;
        float factor;
    };
    // The factor is the reference height/width divided by the screen's. For 1080 x 2400 that is
    // 2.1653 / 2.2222 = 0.9744; for 1440 x 2560 it is 2.1653 / 1.7778 = 1.218.
    for (const Case& c : {Case{1125, 2436, 1.0f}, Case{1080, 2400, 0.9744f}, Case{1440, 2560, 1.218f}}) {
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_NEAR(TU::GetScreenRatioFactor(), c.factor, 1e-3f) << c.w;
        EXPECT_FALSE(std::isnan(TU::GetScreenRatioFactor()));
    }
    EXPECT_TRUE(TU::IsAllZero(TU::GetFacingCameraRotation({1, 2, 3})));
    EXPECT_EQ(TU::GetKeyboardHeight(), 0);
}

TEST(TavikUtilitiesTest, CultureFromLanguageByEnglishName) {
    const engine::CultureInfo* french = TU::GetCultureFromLanguage(engine::SystemLanguage::French);
    // ASSERT ends the test here on null, before the name is read.
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(french->name, "fr");
    EXPECT_EQ(TU::GetCultureFromLanguage(engine::SystemLanguage::SerboCroatian), nullptr);
}

// --- launch, quit and finders

TEST(TavikUtilitiesTest, StartupClearsQuittingAndQuitListenersSeeTheFlagFirst) {
    // Declared outside the block because the listeners hold it by reference and must not outlive
    // it.
    std::vector<std::string> order;
    {
        utiltest::UtilWorld world;
        EXPECT_FALSE(world.gameData->IsQuitting);
        game::GameData* data = world.gameData;
        world.gameData->onGameQuit->BindListener(game::TavikAction::Static([&order, data] {
            order.push_back(data->IsQuitting ? "event:quitting" : "event:not quitting");
        }));
        TU::OnApplicationQuit().Subscribe([&order] { order.push_back("action"); });
        world.engine.StepFrame();
        world.engine.Shutdown();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"event:quitting", "action"}));
}

TEST(TavikUtilitiesTest, QuitHandlerIsSubscribedOncePerRunAcrossRestarts) {
    int quits = 0;
    for (int run = 0; run < 2; ++run) {
        utiltest::UtilWorld world;
        TU::OnApplicationQuit().Subscribe([&quits] { ++quits; });
        world.engine.Shutdown();
    }
    // One call per run. A listener surviving from the first run would be called again in the
    // second and make this 3.
    EXPECT_EQ(quits, 2);
}

TEST(TavikUtilitiesTest, QuitWithoutGameDataStillRaisesTheAction) {
    int quits = 0;
    utiltest::UtilWorld world(false);
    TU::OnApplicationQuit().Subscribe([&quits] { ++quits; });
    world.engine.Shutdown();
    EXPECT_EQ(quits, 1);
}

// A type used by this test alone, so the exact counts below are not disturbed by the world's own
// objects.
struct Marker : engine::Behaviour {};

TEST(TavikUtilitiesTest, FindersSplitLoadedScenesFromMemory) {
    utiltest::UtilWorld world;
    auto* inScene = engine::GameObject::Create("scene");
    inScene->AddComponent<Marker>();
    auto* inactive = engine::GameObject::Create("inactive");
    inactive->AddComponent<Marker>();
    inactive->SetActive(false);
    // A detached object belongs to no loaded scene, which is what puts it on the unloaded side.
    auto* templateRoot = engine::GameObject::CreateDetached("template");
    auto* onTemplate = templateRoot->AddComponent<Marker>();

    // Inactive objects are included unless false is passed.
    EXPECT_EQ(TU::FindLoadedObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(TU::FindLoadedObjectsOfType<Marker>(false).size(), 1u);
    EXPECT_EQ(TU::FindUnloadedObjectsOfType<Marker>(), (std::vector<Marker*>{onTemplate}));
    EXPECT_EQ(TU::FindUnloadedObjectOfType<game::BaseGameData>(), world.gameData);
    EXPECT_EQ(TU::FindLoadedObjectOfType<game::BaseGameData>(), nullptr);

    // The forms that take the kind at run time find the same, in the same order.
    const auto marker = TU::ObjectKind::Of<Marker>();
    EXPECT_EQ(TU::FindLoadedObjectsOfType(marker),
              (std::vector<engine::Object*>{inScene->GetComponent<Marker>(), inactive->GetComponent<Marker>()}));
    EXPECT_EQ(TU::FindLoadedObjectOfType(marker, false), inScene->GetComponent<Marker>());
    EXPECT_EQ(TU::FindUnloadedObjectsOfType(marker), (std::vector<engine::Object*>{onTemplate}));
    EXPECT_EQ(TU::FindUnloadedObjectOfType(TU::ObjectKind::Of<game::BaseGameData>()), world.gameData);
    EXPECT_EQ(TU::FindLoadedObjectOfType(TU::ObjectKind::Of<game::BaseGameData>()), nullptr);
    EXPECT_EQ(TU::FindUnloadedObjectOfType(TU::ObjectKind::Of<engine::GameObject>()), templateRoot);
}

TEST(TavikUtilitiesTest, InstancesOfAGenericTypeAreKnownThroughAnyOfItsSpecialisations) {
    utiltest::UtilWorld world;
    auto* count = engine::AssetRegistry::Add(std::make_unique<game::TavikInt>("Count"));
    auto* state = engine::AssetRegistry::Add(std::make_unique<game::TavikGameState>("State"));
    auto* event = engine::AssetRegistry::Add(std::make_unique<game::TavikEvent>("Event"));
    // Names the template itself, without arguments, so one description matches each
    // specialisation.
    const TU::GenericType& variable = TU::GenericType::Of<game::TavikVar>();
    EXPECT_TRUE(TU::IsInstanceOfGenericType(variable, count));
    EXPECT_TRUE(TU::IsInstanceOfGenericType(variable, state)) << "through its base TavikVar<GameState>";
    EXPECT_FALSE(TU::IsInstanceOfGenericType(variable, event));
    EXPECT_FALSE(TU::IsInstanceOfGenericType(variable, nullptr));
    EXPECT_FALSE(TU::IsInstanceOfGenericType(TU::GenericType::Of<std::vector>(), count));
}

}  // namespace
