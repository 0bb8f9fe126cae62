#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// A copy of the object's graphic drawn behind it, offset by `effectDistance`.
class Shadow : public Behaviour {
public:
    Shadow() = default;
    Shadow(const Shadow&) = default;

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

}  // namespace engine
