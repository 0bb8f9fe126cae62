/*
 * Plays generated tones through audio sources and checks play state, position and lifetime over
 * simulated frames of 0.02 s. Tone makes a clip of a chosen length and MakeSource a source for it;
 * the tests then step frames and compare the result with the clip length. Play time follows real
 * time, so changing the time scale must not affect it.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioOutput.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// A tone of `seconds` at 1000 Hz sampling.
std::shared_ptr<AudioClip> Tone(float seconds) {
    // At 1000 samples a second a 0.1 s tone has 100 frames, and with one channel data holds one
    // value per frame.
    const int frames = static_cast<int>(seconds * 1000);
    auto clip = AudioClip::Create("tone", frames, 1, 1000);
    std::vector<float> data(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = std::sin(static_cast<float>(i) * 0.3f);
    clip->SetData(data, 0);
    return clip;
}

AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = std::move(clip);
    return source;
}

TEST(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
    engine::testing::TestEngine engine;
    auto* source = MakeSource(Tone(0.1f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::set_timeScale(0);  // sound ignores the game's time scale
    engine.StepFrames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.08f, 1e-4f);
    // Six frames make 0.12 s, past the 0.1 s clip, so the source has stopped and its time is back
    // at 0.
    engine.StepFrames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);

    source->loop = true;
    source->Play();
    // With loop on, 0.14 s wraps round to 0.04 s. The three paused frames below add nothing to
    // that.
    engine.StepFrames(7);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.04f, 1e-4f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    engine.StepFrames(3);
    source->UnPause();
    EXPECT_NEAR(source->time(), 0.04f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceTest, OneShotsPlayOverTheClip) {
    engine::testing::TestEngine engine;
    auto* source = MakeSource(nullptr);
    source->PlayOneShot(Tone(0.05f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, nullptr);
    // Three frames are 0.06 s, longer than the 0.05 s one-shot. isPlaying covers one-shots too,
    // even though the source's clip stays null.
    engine.StepFrames(3);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // no clip: nothing plays
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "no clip"));
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceTest, PlayOnAwakeSettingsAndMixerGroups) {
    engine::testing::TestEngine engine;
    auto* sfx = AssetRegistry::Create<AudioMixerGroup>("SFX");
    EXPECT_EQ(AssetRegistry::Find<AudioMixerGroup>("SFX"), sfx);
    auto* go = GameObject::Create("Inactive");
    // Inactive while it is set up, so playback waits for activation, when the clip is in place.
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Tone(1);
    source->outputAudioMixerGroup = sfx;
    // These three values are out of range and are clamped, to 1, -1 and 256.
    source->set_volume(3);
    source->set_panStereo(-2);
    source->set_priority(300);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    EXPECT_FLOAT_EQ(source->panStereo(), -1);
    EXPECT_EQ(source->priority(), 256);
    go->SetActive(true);  // plays on awake
    EXPECT_TRUE(source->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceTest, ClipAtPointUsesATemporaryObject) {
    engine::testing::TestEngine engine;
    AudioSource::PlayClipAtPoint(Tone(0.1f), {1, 2, 3}, 0.7f);
    auto* source = FindObjectOfType<AudioSource>();
    ASSERT_NE(source, nullptr);
    Ref<GameObject> temporary(source->gameObject());
    EXPECT_EQ(temporary->name, "One shot audio");
    EXPECT_EQ(temporary->transform()->position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1);
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    Time::set_timeScale(0.1f);  // removed after the clip in real time, whatever the time scale
    engine.StepFrames(4);
    EXPECT_TRUE(temporary);
    // Seven frames are 0.14 s of real time but only 0.014 s scaled, so removal by scaled time
    // would fail here.
    engine.StepFrames(3);
    EXPECT_FALSE(temporary);
}

TEST(AudioClipTest, BadArgumentsAreRefused) {
    engine::testing::TestEngine engine;
    EXPECT_EQ(AudioClip::Create("bad", 0, 1, 44100), nullptr);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "'bad'"));
    auto clip = AudioClip::Create("stereo", 4800, 2, 48000);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    // 4800 frames of 2 channels hold 9600 values, so one more is refused. The read below starts at
    // frame 4798, and its 4 values are exactly the last two frames.
    EXPECT_FALSE(clip->SetData(std::vector<float>(9601), 0));
    std::vector<float> out(4);
    EXPECT_TRUE(clip->GetData(out, 4799 - 1));
}

TEST(AudioOutputTest, TheDummyDeviceMixesWithoutDisturbingPlayTime) {
    engine::testing::TestEngine engine;
    auto* source = MakeSource(Tone(0.1f));
    source->Play();
    // SDL_AUDIODRIVER=dummy under CTest; without a device the output stays closed quietly.
    const bool opened = internal::AudioOutput::Open();
    // The position must come to 3 times 0.02 s, with or without an open device.
    engine.StepFrames(3);
    EXPECT_NEAR(source->time(), 0.06f, 1e-4f);
    if (opened) {
        EXPECT_TRUE(internal::AudioOutput::IsOpen());
    }
}

}  // namespace
