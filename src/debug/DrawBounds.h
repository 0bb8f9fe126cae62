#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace game {

// The bounds of its object (or of the object with its children) with whole-number copies of the
// centre and size, for reading in the inspector.
class DrawBounds : public engine::Behaviour {
public:
    enum class DrawType { ObjectOnly = 0, Children = 1 };

    DrawBounds() = default;
    DrawBounds(const DrawBounds&) = default;

    DrawType drawType = DrawType::ObjectOnly;
    engine::Vector3 size;
    engine::Vector3 relativeCenter;
    engine::Vector3 relativeRoundedCenter;
    engine::Bounds bounds;
    engine::Bounds boundsRounded;

    // Recomputes every field but drawType; the inspector calls it, the game never does.
    void SetBounds();
};

}  // namespace game
