#pragma once

#include "feedback/ValueFeedbackData.h"

namespace game {

// Changes the active camera's field of view (or orthographic size) and brings it back.
class FOVData : public FeedbackDataClone<FOVData, ValueFeedbackData> {
public:
    // Aim at the reference value plus `relativeFOV` instead of at `FOV`.
    bool isRelative = false;
    float FOV = 60;
    float relativeFOV = 10;

    void Execute() override;
};

}  // namespace game
