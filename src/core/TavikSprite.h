#pragma once

#include "core/TavikVar.h"

#include "engine/core/Asset.h"

namespace game {

// A sprite. The engine has no sprite type yet, so the asset is held. Stored in the generic record form, which is meaningful only within the run.
class TavikSprite : public TavikVar<engine::Ref<engine::Asset>> {
public:
    using TavikVar::TavikVar;
};

}  // namespace game
