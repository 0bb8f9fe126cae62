#pragma once

#include "core/TavikVar.h"

#include "engine/render/Texture2D.h"

#include <memory>

namespace game {

// A texture. Stored in the generic record form, which is meaningful only within the run.
class TavikTexture2D : public TavikVar<std::shared_ptr<engine::Texture2D>> {
public:
    using TavikVar::TavikVar;
};

}  // namespace game
