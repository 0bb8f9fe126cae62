#pragma once

namespace game {

// When a carver carves: once before its first frame, whenever it has moved far enough, or only on request.
enum class CarveExecution { Start = 0, Move = 1, Manual = 2 };

}  // namespace game
