#pragma once

namespace game {

enum class CarveType { Add = 0, Substract = 1 };

}  // namespace game
