#pragma once

#include "feedback/FeedbackData.h"
#include "feedback/FeedbackRuntimeObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace game {

// A sound: through the pooled 2D sources at the camera, or once at a world point.
class SoundData : public FeedbackDataClone<SoundData>,
                  public FeedbackRuntimeObject::IFeedbackTarget,
                  public FeedbackRuntimeObject::IFeedbackPosition {
public:
    std::shared_ptr<engine::AudioClip> audioClip;
    // Output of 2D sounds; none is the default output.
    engine::Ref<engine::AudioMixerGroup> optionalMixerGroup;
    bool loop = false;
    bool sound3D = false;
    // Drawn uniformly between x and y at each play.
    engine::Vector2 volume{1, 1};
    engine::Vector2 pitch{1, 1};
    int priority = 128;
    float stereoPan = 0;
    // World point of a 3D sound.
    engine::Vector3 position;
    // Run time: the 2D source this play got, so a looping sound can be stopped.
    engine::Ref<engine::AudioSource> source;

    void PreExecute() override {}
    void Execute() override;
    void OnGlobalSettings(FeedbackObject*) override {}
    // Stops the looping 2D sound of this play; a one-off sound is left to finish.
    void Stop() override;

    SoundData& SetTarget(engine::GameObject* target) override;
    SoundData& SetPosition(const engine::Vector3& worldPosition) override;
};

}  // namespace game
