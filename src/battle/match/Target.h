#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// An empty marker a bot steers toward.
class Target : public engine::Behaviour {
public:
    Target() = default;
    Target(const Target& other) = default;
    ~Target() override = default;
};

}  // namespace game
