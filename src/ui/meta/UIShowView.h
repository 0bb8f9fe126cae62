#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace game {

// Moves on to a view `delay` game seconds after its object is enabled; below level
// `levelMinimum` it opens the main menu instead.
class UIShowView : public engine::Behaviour {
public:
    float delay = 1;
    std::string viewName;
    int levelMinimum = 0;

    void OnEnabled() override;

private:
    engine::Routine Switch();
};

}  // namespace game
