#pragma once

#include "util/attributes/ProbabilityAttribute.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace game {

// Demonstrates the weighted pick: logs one of `objects` before its first frame.
class Probability : public engine::Behaviour {
public:
    Probability() = default;
    Probability(const Probability& other) = default;

    std::vector<std::string> objects;
    // Rising cumulative fractions, one fewer than the objects.
    std::vector<float> probabilities;

    // The inspector descriptor of `probabilities`.
    static const ProbabilityAttribute& ProbabilitiesAttribute();

    void OnFirstFrame() override;
};

}  // namespace game
