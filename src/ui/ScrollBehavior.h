#pragma once

#include "core/TavikBehavior.h"

namespace game {

// A scroll list of the screens.
class ScrollBehavior : public TavikBehavior {
public:
    ScrollBehavior() = default;
    ScrollBehavior(const ScrollBehavior& other) = default;

    // Does nothing until the list knows its master canvas, which needs the UI toolkit.
    virtual void Refresh() {}
};

}  // namespace game
