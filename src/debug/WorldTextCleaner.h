#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes every world text of the loaded scenes (inactive ones included) once each frame's
// updates are over. Canvas texts stay.
class WorldTextCleaner : public engine::Behaviour {
public:
    WorldTextCleaner() = default;
    WorldTextCleaner(const WorldTextCleaner&) = default;

    void OnLateFrame() override;
};

}  // namespace game
