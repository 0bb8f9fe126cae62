#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class BlinkData;
class FeedbackData;

// The shared side of the blink entries: the colours recorded per blinked target and the one
// running blink of each target. Used only through its statics.
class RendererEffectsManager : public TavikBehavior {
public:
    struct TargetData {
        engine::Ref<engine::GameObject> target;
        // Per renderer, in recording order: the colour of each of its materials that has the property.
        std::vector<std::pair<engine::Ref<engine::Renderer>, std::vector<engine::Color>>> initialColors;
        engine::RoutineHandle routine;

        const std::vector<engine::Color>* ColorsOf(const engine::Renderer* renderer) const;
    };

    // Acts only on a blink entry.
    static void Execute(FeedbackData* data);

    // The record of a target, or null.
    static TargetData* Find(const engine::GameObject* target);

    // Keyed by the target's handle; a record goes once its target is destroyed.
    static inline std::map<uint64_t, TargetData> TargetsData;

private:
    static void Initialize();
    static void SetInitialColor(BlinkData* data);
    static void SetBlink(BlinkData* data, bool enabled, float duration);
    static engine::Routine Blink(std::shared_ptr<BlinkData> data);

    static inline bool _hasInitialized = false;
};

}  // namespace game
