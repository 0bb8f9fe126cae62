#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Selectable;

// How keyboard or pad moves reach the next selectable: never, the nearest one in the
// direction (Automatic, or only along one axis), or the explicitly named ones.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static Navigation defaultNavigation() { return {}; }
};

}  // namespace engine
