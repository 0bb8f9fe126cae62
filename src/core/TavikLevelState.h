#pragma once

#include "core/LevelState.h"
#include "core/TavikVar.h"

namespace game {

// Stored as the enumerator's name.
class TavikLevelState : public TavikVar<LevelState> {
public:
    using TavikVar::TavikVar;

    void Save() override;
    // A text that names no enumerator is logged and leaves the saved value unchanged.
    void FetchSavedValue() override;
};

}  // namespace game
