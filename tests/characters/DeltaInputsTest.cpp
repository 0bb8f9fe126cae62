/*
 * Checks how a finger's movement per frame becomes a character's direction. The delta goes from
 * the world's game data through DeltaInputs, which scales it and assigns it to the chosen axes,
 * into the controller's input record. The source's Direction() and TouchDown() read that record
 * back, so a frame has to be stepped between setting the game data and checking the result.
 */
#include "CaseNames.h"

#include "CharacterTestWorld.h"

#include "characters/inputs/BaseInputsData.h"
#include "characters/inputs/DeltaInputs.h"

#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

using chartest::CharacterWorld;
using engine::Vector3;
using Axis = game::BaseInputs::Axis;

namespace {

game::DeltaInputs* MakeSteered(CharacterWorld& world, Axis xAxis = Axis::X, Axis yAxis = Axis::Z,
                               float inputFactor = 100) {
    // Built without a body, since these tests look at the input record and not at movement.
    auto* controller = world.BeginCharacter("Steered", {}, false);
    auto* source = controller->gameObject()->AddComponent<game::DeltaInputs>();
    source->xAxis = xAxis;
    source->yAxis = yAxis;
    source->inputFactor = inputFactor;
    CharacterWorld::Finish(controller);
    return source;
}

// An axis mapping with its factor and the direction expected from the fixed delta. The result
// isn't normalised and may be longer than 1.
struct MappingCase {
    const char* title;
    Axis xAxis;
    Axis yAxis;
    float inputFactor;
    Vector3 expected;
};

class DeltaMappingTest : public ::testing::TestWithParam<MappingCase> {};

// A finger delta of (0.02, 0.05) screen units.
TEST_P(DeltaMappingTest, ScaledDeltaLandsOnTheNamedAxes) {
    const MappingCase& c = GetParam();
    CharacterWorld world;
    auto* source = MakeSteered(world, c.xAxis, c.yAxis, c.inputFactor);
    world.gameData->touchDown->set_value(true);
    world.gameData->touchDeltaPosition->set_value({0.02f, 0.05f});
    world.engine.StepFrame();
    EXPECT_LT(Vector3::Distance(source->Direction(), c.expected), 1e-5f) << c.title;
    EXPECT_TRUE(source->TouchDown()) << c.title;
}

// With factor 100 the delta gives 0.02 * 100 = 2 and 0.05 * 100 = 5. When both are mapped to Y the
// result is 5, not 7: the second value replaces the first instead of adding to it.
INSTANTIATE_TEST_SUITE_P(
    Axes, DeltaMappingTest,
    ::testing::Values(MappingCase{"defaults: right is +X, up is +Z", Axis::X, Axis::Z, 100, {2, 0, 5}},
                      MappingCase{"both on Y: y wins", Axis::Y, Axis::Y, 100, {0, 5, 0}},
                      MappingCase{"x feeds nothing", Axis::None, Axis::Z, 100, {0, 0, 5}},
                      MappingCase{"y feeds nothing", Axis::X, Axis::None, 100, {2, 0, 0}},
                      MappingCase{"swapped axes", Axis::Z, Axis::X, 100, {5, 0, 2}},
                      MappingCase{"factor scales both", Axis::X, Axis::Z, 10, {0.2f, 0, 0.5f}}),
    testing_support::CaseName());

TEST(DeltaInputsTest, StillFingerSteersNowhereButStaysDownAndEveryFrameWrites) {
    CharacterWorld world;
    auto* source = MakeSteered(world);
    game::BaseInputsData& record = source->characterController()->Inputs;
    int writes = 0;
    int ends = 0;
    record.OnDirectionChanged.Subscribe([&] { ++writes; });
    record.OnTouchEnded.Subscribe([&] { ++ends; });

    world.gameData->touchDown->set_value(true);
    world.gameData->touchDeltaPosition->set_value({0.01f, 0});
    world.engine.StepFrame();
    EXPECT_EQ(source->Direction(), Vector3(1, 0, 0));

    world.gameData->touchDeltaPosition->set_value({0, 0});
    // Restarts the count so that only the three frames with a still finger are measured.
    writes = 0;
    world.engine.StepFrames(3);
    EXPECT_EQ(source->Direction(), Vector3::zero());
    EXPECT_TRUE(source->TouchDown());
    // The direction is zero in all three frames, yet each one raises the event: it reports a
    // write, not a change of value.
    EXPECT_EQ(writes, 3);

    world.gameData->touchDown->set_value(false);
    world.engine.StepFrame();
    EXPECT_FALSE(source->TouchDown());
    EXPECT_EQ(source->Direction(), Vector3::zero());
    // Lifting the finger ends the touch exactly once, and the frames with a zero delta before it
    // didn't count as an end.
    EXPECT_EQ(ends, 1);
}

TEST(DeltaInputsTest, WithoutGameDataTheRecordIsLeftAlone) {
    CharacterWorld world;
    auto* source = MakeSteered(world);
    // Contradicts the record on purpose: if the source still read the game data, it would end the
    // touch.
    world.gameData->touchDown->set_value(false);
    source->characterController()->Inputs.set_direction({0, 0, 3});
    // The game data is taken out of the instance, the registry and the world, so no route leads
    // back to it.
    game::BaseGameData::SetInstance(nullptr);
    ASSERT_TRUE(engine::AssetRegistry::Remove(world.gameData));
    world.gameData = nullptr;
    world.engine.StepFrames(2);
    // The hand-written direction survives two frames. A source without game data skips its write
    // instead of clearing the record.
    EXPECT_EQ(source->Direction(), Vector3(0, 0, 3));
    EXPECT_TRUE(source->TouchDown());
}

TEST(DeltaInputsTest, SourceWithoutControllerWritesNothing) {
    CharacterWorld world;
    // A plain object with no character on it, so there is no record to write to even though a
    // touch is waiting in the game data.
    auto* loose = engine::GameObject::Create("Loose");
    auto* source = loose->AddComponent<game::DeltaInputs>();
    world.gameData->touchDown->set_value(true);
    world.gameData->touchDeltaPosition->set_value({0.02f, 0.05f});
    world.engine.StepFrame();
    EXPECT_EQ(source->characterController(), nullptr);
    // Without a controller the getters fall back to zero and false instead of dereferencing null.
    EXPECT_EQ(source->Direction(), Vector3::zero());
    EXPECT_FALSE(source->TouchDown());
}

}  // namespace
