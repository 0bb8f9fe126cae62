#pragma once

#include "core/TavikBehavior.h"

namespace game {

// The recording tools' component; in the game it only carries the list of recording modes.
class InputsRecorder : public TavikBehavior {
public:
    // Every frame, at a fixed interval, on touch changes.
    enum class RecordType : int { Update = 0, Interval = 1, Touch = 2 };

    InputsRecorder() = default;
    InputsRecorder(const InputsRecorder& other) = default;
    ~InputsRecorder() override = default;
};

}  // namespace game
