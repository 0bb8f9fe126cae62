#pragma once

#include "core/TavikVar.h"

#include "engine/math/Vector2.h"

namespace game {

// Stored as the components' current-culture texts joined by ";".
class TavikVector2 : public TavikVar<engine::Vector2> {
public:
    using TavikVar::TavikVar;

    void Save() override;
    void FetchSavedValue() override;
};

}  // namespace game
