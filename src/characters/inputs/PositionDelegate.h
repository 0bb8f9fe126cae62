#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <optional>

namespace game {

// A source of a world position re-read by the path sources; no value once it has failed (its
// object was destroyed).
using PositionDelegate = std::function<std::optional<engine::Vector3>()>;

}  // namespace game
