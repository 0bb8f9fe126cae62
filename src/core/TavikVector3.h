#pragma once

#include "core/TavikVar.h"

#include "engine/math/Vector3.h"

namespace game {

// Stored as the components' current-culture texts joined by ";".
class TavikVector3 : public TavikVar<engine::Vector3> {
public:
    using TavikVar::TavikVar;

    void Save() override;
    void FetchSavedValue() override;
};

}  // namespace game
