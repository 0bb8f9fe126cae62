#pragma once

#include "engine/math/Vector2.h"

namespace game {

// World x-y rectangle enclosing a carve's outline.
struct CarveBounds {
    engine::Vector2 lowerPoint;
    engine::Vector2 upperPoint;
};

}  // namespace game
