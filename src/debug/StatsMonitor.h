#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The developer's frame-rate monitor: frames per second over each half second of real time,
// shown in `text`. Its object is switched on and off by the debug panel; a child whose name
// holds "ADVANCED" is its advanced panel.
class StatsMonitor : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    void OnFrame() override;

    float framesPerSecond() const { return _fps; }

private:
    float _elapsed = 0;
    int _frames = 0;
    float _fps = 0;
};

}  // namespace game
