/*
 * Blinks a target's renderers between the entry's colour and the colours recorded from their
 * materials. Execute records those colours, ends a blink already running on the target and starts
 * the Blink coroutine, which switches colours through SetBlink. The records live in TargetsData,
 * keyed by target, and outlast a single play.
 */
#include "feedback/effects/RendererEffectsManager.h"

#include "feedback/effects/BlinkData.h"
#include "util/TavikCoroutiner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"

#include <iterator>

namespace game {

namespace {
// Packs the index into the high 32 bits and the generation into the low ones: index 3, generation
// 2 gives 12884901890. The generation keeps a new object that reuses an index from matching an old
// record. The cast must precede the shift, or the index bits could be lost.
uint64_t KeyOf(const engine::Object* object) {
    engine::ObjectHandle handle = object->GetHandle();
    return (static_cast<uint64_t>(handle.index) << 32) | handle.generation;
}
}  // namespace

// The pointer leads into `initialColors` and must not be kept across an insertion there.
const std::vector<engine::Color>* RendererEffectsManager::TargetData::ColorsOf(const engine::Renderer* renderer) const {
    for (const auto& entry : initialColors)
        if (entry.first.Get() == renderer) return &entry.second;
    return nullptr;
}

void RendererEffectsManager::Initialize() {
    if (_hasInitialized) return;
    _hasInitialized = true;
    TargetsData.clear();
}

// A record whose target has been destroyed counts as absent.
RendererEffectsManager::TargetData* RendererEffectsManager::Find(const engine::GameObject* target) {
    if (!target) return nullptr;
    auto found = TargetsData.find(KeyOf(target));
    return found != TargetsData.end() && found->second.target ? &found->second : nullptr;
}

void RendererEffectsManager::Execute(FeedbackData* feedbackData) {
    Initialize();
    auto* data = dynamic_cast<BlinkData*>(feedbackData);
    if (!data || !data->target) return;
    if (data->renderers.empty()) {
        engine::Log::Error("No renderers found for " + data->myName() + " feedback.");
        return;
    }
    // Drops the records of destroyed targets at each play, so the table does not keep growing.
    std::erase_if(TargetsData, [](const auto& entry) { return !entry.second.target; });
    // Has to run before SetBlink, which skips renderers without a record.
    SetInitialColor(data);
    TargetData& record = TargetsData[KeyOf(data->target.Get())];
    // One blink per target: the new one ends the old and puts the recorded colours back first.
    if (record.routine.IsValid()) {
        TavikCoroutiner::Stop(record.routine);
        SetBlink(data, false, 0);
    }
    auto shared = std::static_pointer_cast<BlinkData>(data->shared_from_this());
    record.routine = TavikCoroutiner::Start(Blink(shared));
}

void RendererEffectsManager::SetInitialColor(BlinkData* data) {
    TargetData& record = TargetsData[KeyOf(data->target.Get())];
    record.target = data->target;
    const std::string property = data->Property();
    for (const engine::Ref<engine::Renderer>& rendererRef : data->renderers) {
        engine::Renderer* renderer = rendererRef.Get();
        // A renderer already recorded is skipped because it may be in the middle of a blink;
        // reading it again would store the blink colour as its original.
        if (!renderer || record.ColorsOf(renderer)) continue;
        // Added before the materials are examined, so a renderer with no matching material still
        // gets an entry, an empty one, and is not examined again.
        std::vector<engine::Color>& colors = record.initialColors.emplace_back(rendererRef, std::vector<engine::Color>{}).second;
        // The renderer's own instances, so objects sharing the material are left alone.
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            if (!material || !material->HasProperty(property)) continue;
            // Standard shaders ignore the emission colour while this keyword is off.
            if (data->propertyName == "_EmissionColor") material->EnableKeyword("_EMISSION");
            colors.push_back(material->GetColor(property));
        }
    }
}

void RendererEffectsManager::SetBlink(BlinkData* data, bool enabled, float duration) {
    const TargetData* record = Find(data->target.Get());
    if (data->renderers.empty() || !record) return;
    const std::string property = data->Property();
    for (const engine::Ref<engine::Renderer>& rendererRef : data->renderers) {
        engine::Renderer* renderer = rendererRef.Get();
        const std::vector<engine::Color>* recorded = renderer ? record->ColorsOf(renderer) : nullptr;
        if (!recorded) continue;
        // Counts only materials that have the property, just as the recording did. With materials
        // [without, A, B] the record is [A, B], so A reads index 0 and B index 1.
        size_t index = 0;
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            if (!material || !material->HasProperty(property)) continue;
            // A material added since the recording has no original to return to and keeps its
            // current colour. With two recorded colours, a third matching material is skipped.
            if (!enabled && index >= recorded->size()) continue;
            const engine::Color color = enabled ? data->color : (*recorded)[index];
            if (duration != 0) {
                // Ends a tween still running on this material, so two fades don't write its colour
                // at once.
                engine::Tweens::Kill(material.get());
                engine::TweenShortcuts::MaterialColor(material.get(), property, color, duration);
            } else {
                material->SetColor(property, color);
            }
            ++index;
        }
    }
}

// The pointer is taken by value so the coroutine's own copy keeps the entry alive across frames,
// after the caller has let go of it.
engine::Routine RendererEffectsManager::Blink(std::shared_ptr<BlinkData> data) {
    const bool realTime = data->timeScaleIndependent;
    if (data->delay > 0) {
        if (realTime)
            co_await engine::RealSeconds(data->delay);
        else
            co_await engine::Seconds(data->delay);
    }
    float elapsed = 0;
    float sinceToggle = 0;
    // The curve's value times `octave` is the wait in seconds until the next switch: 0.5 times 0.2
    // gives 0.1.
    float interval = data->ease.Evaluate(0) * data->octave;
    bool toggle = false;
    SetBlink(data.get(), true, 0);
    while (true) {
        // Tested before time advances, so a duration of zero ends on the first pass and never
        // reaches the division by `duration` below.
        if (elapsed >= data->duration) {
            SetBlink(data.get(), false, data->endDuration);
            co_return;
        }
        const float dt = realTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        elapsed += dt;
        sinceToggle += dt;
        // Without `multipleBlinks` the blink colour simply holds until the duration is over.
        if (sinceToggle >= interval && data->multipleBlinks) {
            toggle = !toggle;
            SetBlink(data.get(), toggle, 0);
            // Time beyond the interval is dropped, not carried over: with an interval of 0.1 and
            // 0.13 elapsed, the extra 0.03 is lost. There is at most one switch per frame.
            sinceToggle = 0;
            // The curve is read at the fraction of the duration gone by, so 0.5 s of 2 s reads it
            // at 0.25. On the last pass the fraction can slightly exceed 1.
            interval = data->ease.Evaluate(elapsed / data->duration) * data->octave;
        }
        co_await engine::EndOfFrame();
    }
}

}  // namespace game
