#pragma once

#include "core/TavikBehavior.h"

namespace game {

// The debug page's builder.
class DebugPopulate : public TavikBehavior {
public:
    // A collapsible category of the debug page.
    struct Category {};

    DebugPopulate() = default;
    DebugPopulate(const DebugPopulate& other) = default;

    // Builds the page's widgets; the page is not built yet, so this does nothing.
    virtual void Init() {}
};

}  // namespace game
