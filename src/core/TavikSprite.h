#pragma once

#include "core/TavikVar.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace game {

// A sprite. Stored in the generic record form, which is meaningful only within the run.
class TavikSprite : public TavikVar<std::shared_ptr<engine::Sprite>> {
public:
    using TavikVar::TavikVar;
};

}  // namespace game
