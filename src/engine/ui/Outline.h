#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// Four shadows around the graphic, one per diagonal.
class Outline : public Shadow {
public:
    Outline() = default;
    Outline(const Outline&) = default;
};

}  // namespace engine
