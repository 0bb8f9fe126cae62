#pragma once

#include "core/TavikBehavior.h"

namespace game {

// Marks the screens' master canvas. (The engine's UI toolkit has no canvas component yet, so
// the canvas property comes with it.)
class UICanvas : public TavikBehavior {
public:
    UICanvas() = default;
    UICanvas(const UICanvas& other) = default;
};

}  // namespace game
