#pragma once

#include "feedback/FeedbackData.h"
#include "feedback/FeedbackRuntimeObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// A particle burst spawned from a template: spawned at PreExecute so the caller's setters can
// place it, set up and played at Execute.
class ParticleEffectsData : public FeedbackDataClone<ParticleEffectsData>,
                            public FeedbackRuntimeObject::IFeedbackTarget,
                            public FeedbackRuntimeObject::IFeedbackPosition,
                            public FeedbackRuntimeObject::IFeedbackRotation,
                            public FeedbackRuntimeObject::IFeedbackParent,
                            public FeedbackRuntimeObject::IFeedbackColor,
                            public FeedbackRuntimeObject::IFeedbackScale {
public:
    engine::Ref<engine::GameObject> particleTemplate;
    bool playOnSpawn = true;
    bool destroyOnEnd = true;
    float scaleFactor = 1;
    int sortingOrder = 0;
    bool copyTargetRotation = false;
    bool copyTargetScale = false;
    bool setAsTargetChild = false;
    engine::Vector3 positionOffset;
    // Euler degrees, applied about the object's own axes.
    engine::Vector3 rotationOffset;
    // Run time: the system spawned for this clone.
    engine::Ref<engine::ParticleSystem> particle;

    void PreExecute() override;
    void Execute() override;
    void OnGlobalSettings(FeedbackObject*) override {}

    ParticleEffectsData& SetTarget(engine::GameObject* target) override;
    // Without a spawned system these do nothing.
    ParticleEffectsData& SetPosition(const engine::Vector3& worldPosition) override;
    ParticleEffectsData& SetRotation(const engine::Quaternion& rotation) override;
    ParticleEffectsData& SetScale(const engine::Vector3& scale) override;
    ParticleEffectsData& SetScale(float scale) override;
    // The world pose stays.
    ParticleEffectsData& SetParent(engine::Transform* parent) override;
    // The same as SetColorRecursively(color, true).
    ParticleEffectsData& SetColor(const engine::Color& color) override;
    // The start colour of the spawned system and every active system below it; with keepAlpha
    // each keeps the alpha of its own start colour.
    ParticleEffectsData& SetColorRecursively(const engine::Color& color, bool keepAlpha);
    // The spawned system alone.
    ParticleEffectsData& SetColor(const engine::Color& color, bool keepAlpha);
    ParticleEffectsData& SetDuration(float seconds);
    ParticleEffectsData& SetRateOverTime(float rate);
    engine::ParticleSystem* GetParticleSystem() const { return particle.Get(); }

private:
    engine::Transform* SpawnedTransform() const;
};

}  // namespace game
