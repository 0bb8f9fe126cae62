/*
 * Forwards both phases of a particle entry to ParticleEffectsManager and lets the caller adjust
 * the spawned system in between. PreExecute fills `particle`; the setters write straight to that
 * live object and store nothing for later, apart from the target. Execute then adds the offsets to
 * the pose they left. A setter called before PreExecute is therefore lost, not deferred.
 */
#include "feedback/effects/ParticleEffectsData.h"

#include "feedback/FeedbackObject.h"
#include "feedback/effects/ParticleEffectsManager.h"

#include "engine/core/Transform.h"

namespace game {

void ParticleEffectsData::PreExecute() { ParticleEffectsManager::PreExecute(this); }

void ParticleEffectsData::Execute() { ParticleEffectsManager::Execute(this); }

engine::Transform* ParticleEffectsData::SpawnedTransform() const {
    engine::ParticleSystem* system = particle.Get();
    return system ? system->transform() : nullptr;
}

// A null target changes nothing, so an earlier target stays. The copy and child flags are read
// during this call, so they must be set before it.
ParticleEffectsData& ParticleEffectsData::SetTarget(engine::GameObject* newTarget) {
    if (!newTarget) return *this;
    target = newTarget;
    engine::Transform* targetTransform = newTarget->transform();
    SetPosition(targetTransform->position());
    if (copyTargetRotation) SetRotation(targetTransform->rotation());
    if (copyTargetScale)
        if (engine::Transform* spawned = SpawnedTransform())
            SetScale(targetTransform->localScale() * spawned->localScale().x);
    // Parenting comes last: position and rotation are written in world space first, then kept
    // while the system is attached.
    if (setAsTargetChild) SetParent(targetTransform);
    return *this;
}

ParticleEffectsData& ParticleEffectsData::SetPosition(const engine::Vector3& worldPosition) {
    if (engine::Transform* spawned = SpawnedTransform()) spawned->set_position(worldPosition);
    return *this;
}

ParticleEffectsData& ParticleEffectsData::SetRotation(const engine::Quaternion& rotation) {
    if (engine::Transform* spawned = SpawnedTransform()) spawned->set_rotation(rotation);
    return *this;
}

ParticleEffectsData& ParticleEffectsData::SetScale(const engine::Vector3& scale) {
    if (engine::Transform* spawned = SpawnedTransform()) spawned->set_localScale(scale);
    return *this;
}

ParticleEffectsData& ParticleEffectsData::SetScale(float scale) { return SetScale(engine::Vector3(scale, scale, scale)); }

ParticleEffectsData& ParticleEffectsData::SetParent(engine::Transform* parent) {
    if (engine::Transform* spawned = SpawnedTransform()) spawned->SetParent(parent, true);
    return *this;
}

ParticleEffectsData& ParticleEffectsData::SetColor(const engine::Color& color) { return SetColorRecursively(color, true); }

namespace {
// `color` is taken by value because its alpha may be replaced here, and the caller passes the same
// colour on to the next system.
void TintStartColor(engine::ParticleSystem& system, engine::Color color, bool keepAlpha) {
    engine::MinMaxGradient& start = system.main.startColor;
    // Example: tinting with (1, 0, 0, 1) a system that picks between two colours, the maximum
    // having alpha 0.4, gives (1, 0, 0, 0.4).
    if (keepAlpha) {
        // The constant colour, or the maximum of a two-colour pick.
        color.a = start.mode == engine::ParticleSystemGradientMode::TwoColors ? start.colorMax.a : start.color.a;
    }
    // Replaces the whole gradient, so a two-colour pick becomes one constant colour. The alpha
    // must be read before this.
    start = engine::MinMaxGradient(color);
}
}  // namespace

ParticleEffectsData& ParticleEffectsData::SetColorRecursively(const engine::Color& color, bool keepAlpha) {
    engine::ParticleSystem* system = particle.Get();
    if (!system) return *this;
    // The spawned system first, then the active ones below it.
    TintStartColor(*system, color, keepAlpha);
    // The search includes the spawned object itself, hence the test that skips the system tinted
    // above. The `false` leaves out inactive objects.
    for (engine::ParticleSystem* child : system->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
        if (child != system) TintStartColor(*child, color, keepAlpha);
    return *this;
}

// Unlike the overload without `keepAlpha`, this does not reach child systems, so dropping the
// second argument at a call widens its effect.
ParticleEffectsData& ParticleEffectsData::SetColor(const engine::Color& color, bool keepAlpha) {
    if (engine::ParticleSystem* system = particle.Get()) TintStartColor(*system, color, keepAlpha);
    return *this;
}

ParticleEffectsData& ParticleEffectsData::SetDuration(float seconds) {
    if (engine::ParticleSystem* system = particle.Get()) system->main.duration = seconds;
    return *this;
}

ParticleEffectsData& ParticleEffectsData::SetRateOverTime(float rate) {
    if (engine::ParticleSystem* system = particle.Get()) system->emission.rateOverTime = rate;
    return *this;
}

}  // namespace game
