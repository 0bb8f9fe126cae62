#pragma once

#include "core/TavikBehavior.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class TavikFloat;

// One slider of a level's progress and the float variable it shows.
struct PlayerSlider {
    bool enabled = true;
    engine::Ref<engine::Slider> slider;
    engine::Ref<TavikFloat> progression;
};

// Sliders that follow float progress variables during a level and start at zero each level.
class LevelProgression : public TavikBehavior {
public:
    LevelProgression() = default;
    LevelProgression(const LevelProgression& other)
        : TavikBehavior(other), duration(other.duration), delay(other.delay), sliders(other.sliders) {}

    // A speed: slider units per second.
    float duration = 1;
    float delay = 0;
    std::vector<PlayerSlider> sliders;

    void UpdateSlider(const PlayerSlider& playerSlider);
    void OnLevelStart();

    void OnCreate() override;
    void OnEnabled() override;

private:
    engine::Ref<engine::RectTransform> _backgroundRect;
};

}  // namespace game
