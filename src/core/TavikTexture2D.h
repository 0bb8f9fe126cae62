#pragma once

#include "core/TavikVar.h"

#include "engine/core/Asset.h"

namespace game {

// A texture. The engine has no texture type yet, so the asset is held. Stored in the generic record form, which is meaningful only within the run.
class TavikTexture2D : public TavikVar<engine::Ref<engine::Asset>> {
public:
    using TavikVar::TavikVar;
};

}  // namespace game
