#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/detail/TweenCore.h"

#include <functional>
#include <vector>

namespace engine::detail {

// Punches and shakes: the value visits offsets from its start value, one equal segment each,
// with the ease applied inside every segment. The offsets begin and end at zero.
class PathTweener final : public TweenCore {
public:
    PathTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> offsets,
                float seconds);

    bool Startup() override;
    void ApplyLoop(int loop, double loopPosition, bool events) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<Vector3> _offsets;
    Vector3 _base;
};

// Offsets of a punch: towards `punch`, then back past the start by `elasticity`, decaying.
std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity);
// Offsets of a shake: random directions within `strength`, each turned about 180 degrees (plus
// or minus `randomness`) from the last, fading out when asked. Draws from engine::Random.
std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut);

}  // namespace engine::detail
