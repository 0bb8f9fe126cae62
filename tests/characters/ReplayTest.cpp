/*
 * Checks the playback of recorded character input. A replayer turns a track into a queue of
 * samples and applies at most one per frame, once the level clock has reached its time.
 * ReplayWorld makes that clock a plain value which tests set by hand, so the timing does not
 * depend on the length of a frame. Other tests call SyncTransform directly to follow the recorded
 * path, or check how a track is picked and how a sample is taken from a live character.
 */
#include "CharacterTestWorld.h"

#include "characters/inputs/RecordObject.h"
#include "characters/inputs/ReplayInputs.h"
#include "core/TavikFloat.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using chartest::CharacterWorld;
using engine::Quaternion;
using engine::Vector3;
using Sample = game::RecordObject::RecordData;

namespace {

// Position and velocity can be left out by tests that look at the input alone.
Sample MakeSample(float time, bool touch, Vector3 direction, Vector3 position = {}, Vector3 velocity = {}) {
    Sample s;
    s.time = time;
    s.touchDown = touch;
    s.direction = direction;
    s.position = position;
    s.velocity = velocity;
    return s;
}

class ReplayWorld : public CharacterWorld {
public:
    ReplayWorld() {
        // The level clock, which has to exist before a replayer is woken or stepped in this world.
        gameData->levelDuration = engine::AssetRegistry::Create<game::TavikFloat>("levelDuration");
        gameData->levelDuration->set_value(0);
    }

    game::RecordObject* Track(const std::string& name, std::vector<Sample> samples) {
        auto* track = engine::AssetRegistry::Create<game::RecordObject>(name);
        track->data = std::move(samples);
        return track;
    }

    // A floating character at `start` replaying `track` (configured by `setup` before it wakes).
    game::ReplayInputs* Replayer(game::RecordObject* track, Vector3 start = {0, 0, 0},
                                 const std::function<void(game::ReplayInputs*)>& setup = {}) {
        // Setup runs between BeginCharacter and Finish, so whatever it changes on the replayer is
        // in place before the track is loaded into the queue.
        auto* controller = BeginCharacter("Replayer", start);
        controller->GetComponent<engine::Rigidbody>()->set_useGravity(false);
        auto* replay = controller->gameObject()->AddComponent<game::ReplayInputs>();
        replay->recordObject = track;
        if (setup) setup(replay);
        AddState(controller, "Idle", "Default", true);
        Finish(controller);
        return replay;
    }

    // Moves the clock only; samples that become due are applied in the next StepFrame.
    void LevelTime(float t) { gameData->levelDuration->set_value(t); }
};

// Bundles the two replayed inputs so that one comparison covers both.
struct RecordState {
    bool touch;
    Vector3 direction;
    bool operator==(const RecordState&) const = default;
};

RecordState Read(const game::ReplayInputs* replay) {
    return {replay->characterController()->Inputs.touchDown(), replay->characterController()->Inputs.direction()};
}

TEST(ReplayTest, SamplesAreAppliedOnePerFrameAsTheLevelTimeReachesThem) {
    ReplayWorld world;
    auto* track = world.Track("Track", {MakeSample(0.1f, true, {1, 0, 0}), MakeSample(0.1f, true, {0, 0, 1}),
                                        MakeSample(0.3f, false, {0, 0, 0})});
    auto* replay = world.Replayer(track);
    ASSERT_EQ(replay->queue().size(), 5u) << "opening + three + closing";
    auto* record = &replay->characterController()->Inputs;
    // Gives the opening sample something to clear: after the first frame the direction must be
    // zero, not this one.
    record->set_direction({0, 0, -1});  // held before the replay starts

    struct Step {
        float levelTime;
        RecordState expected;
        // The queue size expected after the frame, which shows whether a sample was consumed even
        // when the input looks unchanged.
        size_t left;
    };
    const std::vector<Step> steps = {
        {0.00f, {false, {0, 0, 0}}, 4},                                 // the opening sample releases the record
        {0.05f, {false, {0, 0, 0}}, 4},                                 // nothing due
        {0.10f, {true, {1, 0, 0}}, 3},  {0.10f, {true, {0, 0, 1}}, 2},  // same time: the next frame
        {0.20f, {true, {0, 0, 1}}, 2},  {0.35f, {false, {0, 0, 0}}, 1},
        {0.35f, {false, {0, 0, 0}}, 0},  // the closing sample
        {0.40f, {false, {0, 0, 0}}, 0},  // exhausted: idle
    };
    // At 0.10 two samples are due: the first frame applies (1, 0, 0) and leaves 3, the next
    // applies (0, 0, 1) and leaves 2. At 0.35 the sample for 0.3 goes first, and the closing one
    // follows a frame later at the same clock value.
    for (size_t i = 0; i < steps.size(); ++i) {
        world.LevelTime(steps[i].levelTime);
        world.engine.StepFrame();
        EXPECT_EQ(Read(replay), steps[i].expected) << "frame " << i;
        EXPECT_EQ(replay->queue().size(), steps[i].left) << "frame " << i;
    }
    EXPECT_EQ(track->data.size(), 3u) << "the asset is never changed";
}

TEST(ReplayTest, EmptyTrackReleasesThenClosesAndKeepsTheStartingPose) {
    ReplayWorld world;
    auto* replay = world.Replayer(world.Track("Empty", {}), {2, 1, 3});
    auto* body = replay->characterController()->rigidbody();
    // Only the opening and closing samples are queued. The clock stays at 0, yet both are
    // consumed, one per frame, so the closing one of an empty track is due at once.
    EXPECT_EQ(replay->queue().size(), 2u);
    EXPECT_EQ(body->position(), Vector3(2, 1, 3));
    EXPECT_EQ(body->velocity(), Vector3::zero());
    world.engine.StepFrame();
    EXPECT_EQ(replay->queue().size(), 1u);
    world.engine.StepFrame();
    EXPECT_TRUE(replay->queue().empty());
    EXPECT_FALSE(replay->characterController()->Inputs.touchDown());
}

TEST(ReplayTest, TrajectoryIsInterpolatedFromTheCharactersOwnStart) {
    ReplayWorld world;
    // The first recorded sample at time 0 adds no key: the curves start at the character.
    auto* replay = world.Replayer(
        world.Track("Track", {MakeSample(0, true, {}, {50, 50, 50}), MakeSample(1, true, {}, {10, 0, 0}, {2, 0, 0})}),
        {0, 0, 0});
    auto* body = replay->characterController()->rigidbody();
    // The sample at time 0 says (50, 50, 50); staying at the origin shows that it was passed over.
    EXPECT_EQ(body->position(), Vector3(0, 0, 0));
    replay->SyncTransform(1);
    EXPECT_NEAR(body->position().x, 10, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 2, 1e-4f);
    // Halfway, the exact place depends on the shape of the curve, so the check just asks for a
    // point strictly between the two ends.
    replay->SyncTransform(0.5f);
    EXPECT_GT(body->position().x, 0);
    EXPECT_LT(body->position().x, 10);
}

TEST(ReplayTest, AxesLeftOutKeepTheCurrentPlace) {
    ReplayWorld world;
    auto track = world.Track("Track", {MakeSample(1, true, {}, {4, 9, 6})});
    auto* replay = world.Replayer(track, {0, 0, 0}, [](game::ReplayInputs* r) {
        // Takes x and z from the track and leaves y out, so the body should go from (1, 2, 3) to
        // (4, 2, 6), ignoring the recorded height of 9.
        r->syncAxis = {true, false, true};
        r->syncRelative = false;
    });
    auto* body = replay->characterController()->rigidbody();
    body->set_position({1, 2, 3});
    replay->SyncTransform(1);
    EXPECT_NEAR(body->position().x, 4, 1e-4f);
    EXPECT_NEAR(body->position().y, 2, 1e-4f) << "height kept";
    EXPECT_NEAR(body->position().z, 6, 1e-4f);
    // In the character's local frame (turned a quarter about up), local x is world -z.
    replay->syncRelative = true;
    // Now x is left out, but in the character's own frame. After the quarter turn that axis lies
    // along world z, so z keeps its 3 while world x and y take the recorded 4 and 9.
    replay->syncAxis = {false, true, true};
    replay->characterController()->transform()->SetPositionAndRotation({1, 2, 3},
                                                                       Quaternion::AngleAxis(90, Vector3::up()));
    // The earlier sync moved the body to (4, 2, 6), so it is put back for z = 3 to be the current
    // place.
    body->set_position({1, 2, 3});
    replay->SyncTransform(1);
    EXPECT_NEAR(body->position().x, 4, 1e-3f);
    EXPECT_NEAR(body->position().y, 9, 1e-3f);
    EXPECT_NEAR(body->position().z, 3, 1e-3f) << "kept along local x";
}

TEST(ReplayTest, NoTrackNeverWritesTheRecord) {
    ReplayWorld world;
    auto* track = world.Track("Track", {MakeSample(0, true, {1, 0, 0})});
    struct Case {
        bool pickRandom;
        game::RecordObject* direct;
    };
    // The first case asks for a random pick with no records to pick from. The track set directly
    // must not serve as a fallback, so both cases end without one.
    for (const Case c : {Case{true, track}, Case{false, nullptr}}) {
        auto* replay =
            world.Replayer(c.direct, {0, 0, 0}, [&](game::ReplayInputs* r) { r->pickRandomRecord = c.pickRandom; });
        // Stands in for another writer of the record; it must survive three frames of an idle
        // replayer.
        replay->characterController()->Inputs.set_direction({0, 0, 1});
        world.engine.StepFrames(3);
        EXPECT_TRUE(replay->queue().empty());
        EXPECT_EQ(replay->characterController()->Inputs.direction(), Vector3(0, 0, 1));
    }
}

TEST(ReplayTest, RandomPickChoosesEachTrackAlike) {
    ReplayWorld world;
    std::vector<engine::Ref<game::RecordObject>> tracks;
    for (int i = 0; i < 3; ++i) tracks.emplace_back(world.Track("Track " + std::to_string(i), {}));
    std::map<game::RecordObject*, int> picks;
    // A fixed seed makes the counts the same on each run.
    engine::Random::InitState(7);
    for (int i = 0; i < 300; ++i) {
        auto* replay = world.Replayer(nullptr, {0, 0, 0}, [&](game::ReplayInputs* r) {
            r->pickRandomRecord = true;
            r->records = tracks;
        });
        // Read without stepping a frame, so the choice has to be made by the time Finish returns.
        ++picks[replay->recordObject.Get()];
    }
    ASSERT_EQ(picks.size(), 3u);
    // An even split gives 100 each with a standard deviation of about 8, so more than 70 leaves a
    // wide margin while still catching a lopsided pick.
    for (const auto& [track, count] : picks) EXPECT_GT(count, 70) << track->name;
}

TEST(ReplayTest, SampleTakenFromACharacter) {
    ReplayWorld world;
    auto* replay = world.Replayer(nullptr, {1, 2, 3});
    auto* controller = replay->characterController();
    controller->Inputs.set_direction({0, 0, 1});
    controller->rigidbody()->set_velocity({0, 0, 5});
    world.LevelTime(12.345f);
    const Sample s(*controller);
    EXPECT_FLOAT_EQ(s.time, 12.345f);
    EXPECT_TRUE(s.touchDown);
    EXPECT_EQ(s.direction, Vector3(0, 0, 1));
    EXPECT_EQ(s.position, Vector3(1, 2, 3));
    EXPECT_EQ(s.velocity, Vector3(0, 0, 5));
    // The title is the time with two decimals. The float nearest to 12.345 lies slightly above it,
    // which is why this rounds up to 12.35.
    EXPECT_EQ(s._groupTitle(), "12.35");
}

}  // namespace
