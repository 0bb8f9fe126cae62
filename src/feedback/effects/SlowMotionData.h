#pragma once

#include "feedback/ValueFeedbackData.h"

namespace game {

// Changes the game's time scale and brings it back.
class SlowMotionData : public FeedbackDataClone<SlowMotionData, ValueFeedbackData> {
public:
    float timeScale = 0.1f;

    void Execute() override;
};

}  // namespace game
