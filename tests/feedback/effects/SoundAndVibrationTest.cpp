/*
 * Checks which audio sources a sound entry uses and which calls a vibration entry makes to the
 * haptics layer. In both cases Execute only starts the play, and a frame must pass before the
 * result is read. SoundManager serves 2D sounds from sources on one object under the camera,
 * listed in used() or, once free again, in pool(); 3D sounds go around it. Haptic calls are read
 * back from a record kept by engine::Haptics. These managers and the record are static, hence the
 * resets in the fixtures.
 */
#include "feedback/FeedbackTestWorld.h"
#include "feedback/effects/SoundData.h"
#include "feedback/effects/SoundManager.h"
#include "feedback/effects/VibrationData.h"
#include "feedback/effects/VibrationManager.h"

#include "engine/platform/Haptics.h"

namespace feedbacktest {
namespace {

class SoundTest : public FeedbackWorld {
protected:
    SoundTest() {
        game::SoundManager::ResetForTests();
        camera = AddMainCamera();
        world.gameData->soundEnabled = MakeSwitch("soundEnabled", true);
        clip = engine::AudioClip::Create("Pop", 4410, 1, 44100);  // 0.1 s
        entry = &AddFeedback("Pop")->Add<game::SoundData>();
        entry->audioClip = clip;
    }
    ~SoundTest() override { game::SoundManager::ResetForTests(); }

    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::AudioClip> clip;
    game::SoundData* entry = nullptr;
};

TEST_F(SoundTest, A2DSoundPlaysThroughASourceAtTheCameraWithItsDrawnSettings) {
    // Volume is drawn from a range, so the test can only check its bounds; the pitch range has
    // equal ends and must give exactly 2.
    entry->volume = {0.5f, 1};
    entry->pitch = {2, 2};
    entry->priority = 10;
    entry->stereoPan = -0.5f;
    game::Feedback::Execute("Pop");
    world.engine.StepFrame();
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(game::SoundManager::used().size(), 1u);
    engine::AudioSource* source = game::SoundManager::used()[0].Get();
    EXPECT_EQ(source->gameObject()->name, "AudioSources");
    EXPECT_EQ(source->transform()->parent(), camera->transform());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, clip);
    EXPECT_GE(source->volume(), 0.5f);
    EXPECT_LE(source->volume(), 1);
    EXPECT_FLOAT_EQ(source->pitch(), 2);
    EXPECT_EQ(source->priority(), 10);
    EXPECT_FLOAT_EQ(source->panStereo(), -0.5f);
}

TEST_F(SoundTest, FinishedSourcesAreReusedAtTheNextRequest) {
    // Ten plays within one frame: none has finished when the next one asks, so ten separate
    // sources are needed.
    for (int i = 0; i < 10; ++i) game::Feedback::Execute("Pop");
    world.engine.StepFrame();
    EXPECT_EQ(game::SoundManager::used().size(), 10u);
    // Ten frames of 0.02 s make 0.2 s, twice the clip's length, so the ten sources have finished.
    world.engine.StepFrames(10);
    game::Feedback::Execute("Pop");
    world.engine.StepFrame();
    // The new request first returns the ten finished sources to the pool and then takes one: 1
    // used, 9 pooled, and still 10 components on the object.
    EXPECT_EQ(game::SoundManager::used().size(), 1u);
    EXPECT_EQ(game::SoundManager::pool().size(), 9u);
    EXPECT_EQ(game::SoundManager::parent()->gameObject()->GetComponents<engine::AudioSource>().size(), 10u);
}

TEST_F(SoundTest, ALoopingSoundStopsWithItsPlay) {
    entry->loop = true;
    auto runtime = game::Feedback::Execute("Pop");
    // 0.4 s is four times the clip's length, so only a looping source can still be playing.
    world.engine.StepFrames(20);
    engine::AudioSource* source = game::SoundManager::used()[0].Get();
    EXPECT_TRUE(source->isPlaying());
    runtime->Stop();
    // Checked without stepping a frame, so Stop has to silence the source at once.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, A3DSoundPlaysOnceAtItsTargetsPoint) {
    entry->sound3D = true;
    engine::GameObject* target = engine::GameObject::Create("Tower");
    target->transform()->set_position({4, 0, 1});
    // The sound starts in the StepFrame that follows, so a target set after Execute still decides
    // its position.
    game::Feedback::Execute("Pop")->SetTarget(target);
    world.engine.StepFrame();
    EXPECT_TRUE(game::SoundManager::used().empty());
    auto shots = engine::FindObjectsOfType<engine::AudioSource>(false);
    // The manager does not track this source, so it is picked out by the name of its object.
    auto found = std::find_if(shots.begin(), shots.end(),
                              [](engine::AudioSource* s) { return s->gameObject()->name == "One shot audio"; });
    ASSERT_NE(found, shots.end());
    EXPECT_EQ((*found)->transform()->position(), engine::Vector3(4, 0, 1));
}

TEST_F(SoundTest, TheSoundSwitchSilencesEverything) {
    world.gameData->soundEnabled->SetValue(false);
    game::Feedback::Execute("Pop");
    world.engine.StepFrame();
    EXPECT_TRUE(game::SoundManager::used().empty());
}

TEST_F(SoundTest, SourcesAreMadeAgainAtANewCameraOnceTheOldOneWent) {
    game::Feedback::Execute("Pop");
    world.engine.StepFrame();
    // The sources sit on an object under this camera and go with it, so the manager's entries for
    // them become dead.
    engine::Destroy(camera->gameObject());
    world.engine.StepFrame();
    engine::Camera* next = AddMainCamera();
    game::Feedback::Execute("Pop");
    world.engine.StepFrame();
    ASSERT_NE(game::SoundManager::parent(), nullptr);
    EXPECT_EQ(game::SoundManager::parent()->parent(), next->transform());
    // One, not two: the source lost with the old camera must no longer be counted.
    EXPECT_EQ(game::SoundManager::used().size(), 1u);
}

class VibrationTest : public FeedbackWorld {
protected:
    VibrationTest() {
        game::VibrationManager::ResetForTests();
        engine::Haptics::ClearRecordForTests();
        world.gameData->vibrationEnabled = MakeSwitch("vibrationEnabled", true);
        entry = &AddFeedback("Buzz")->Add<game::VibrationData>();
    }
    ~VibrationTest() override { game::VibrationManager::ResetForTests(); }

    // Steps a frame, then returns what was recorded since the last clearing and empties the
    // record, so successive calls don't see each other's haptics.
    std::vector<engine::HapticRecord> Played() {
        world.engine.StepFrame();
        // Taken by value, since the record is cleared before it is returned.
        auto record = engine::Haptics::RecordForTests();
        engine::Haptics::ClearRecordForTests();
        return record;
    }
    game::VibrationData* entry = nullptr;
};

using Kind = engine::HapticRecord::Kind;

TEST_F(VibrationTest, PresetsAndContinuousHapticsReachTheHapticsLayer) {
    entry->hapticType = engine::HapticPreset::HeavyImpact;
    game::Feedback::Execute("Buzz");
    auto first = Played();
    // The first use ticks once, then the entry stops any continuous haptic and plays its preset.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].preset, engine::HapticPreset::Selection);
    EXPECT_EQ(first[1].kind, Kind::StopContinuous);
    EXPECT_EQ(first[2].preset, engine::HapticPreset::HeavyImpact);

    entry->continuous = true;
    // Without this the play would record a StopContinuous first, and the size check below would
    // see two records.
    entry->stopContinuousHaptic = false;
    entry->intensity = 0.5f;
    entry->duration = 0.3f;
    game::Feedback::Execute("Buzz");
    auto continuous = Played();
    ASSERT_EQ(continuous.size(), 1u);
    EXPECT_EQ(continuous[0].kind, Kind::Continuous);
    EXPECT_FLOAT_EQ(continuous[0].intensity, 0.5f);
    // hapticType still holds the preset from the first play, and it travels along with the
    // continuous haptic.
    EXPECT_EQ(continuous[0].preset, engine::HapticPreset::HeavyImpact);

    // A continuous haptic with no duration falls back to playing the preset once, although
    // continuous is still set.
    entry->duration = 0;
    game::Feedback::Execute("Buzz");
    auto fallback = Played();
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].kind, Kind::Preset);
}

TEST_F(VibrationTest, SwitchedOffNothingPlaysAndSwitchingOnTicks) {
    world.gameData->vibrationEnabled->SetValue(false);
    game::Feedback::Execute("Buzz");
    EXPECT_TRUE(Played().empty());
    world.gameData->vibrationEnabled->SetValue(true);
    // Read directly, with no frame stepped, because the tick comes from SetValue itself. Played()
    // has emptied the record before, so the single entry is this tick.
    auto tick = engine::Haptics::RecordForTests();
    ASSERT_EQ(tick.size(), 1u);
    EXPECT_EQ(tick[0].preset, engine::HapticPreset::Selection);
}

}  // namespace
}  // namespace feedbacktest
